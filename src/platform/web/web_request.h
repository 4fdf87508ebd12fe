#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/routines/routine.h"

namespace Engine {

class WebResponder;

/// An answer given by a stand-in for the network.
struct WebAnswer {
    /// False means no answer came (a network error, with Error); true means this status, headers and body.
    bool Reached = true;
    long Code = 200;
    std::map<std::string, std::string> Headers;  // names in lower case
    std::vector<uint8_t> Body;
    std::string Error;
};

/// One HTTP request, driven once a frame without ever blocking it; a routine can wait on it. Speaks http and https
/// only, always verifies certificates, sends the URL exactly as given, and is aborted when the last handle to it
/// goes.
class WebRequest final : public WaitCondition {
public:
    using Bytes = std::vector<uint8_t>;
    using Headers = std::map<std::string, std::string>;

    enum class Result {
        InProgress,
        Success,
        /// No answer: refused, unreachable, timed out, a bad certificate, a cut-off body, an unsupported scheme or
        /// an abort.
        NetworkError,
        /// An answer with a status of 400 or more.
        HttpError,
        /// An answer that is not what was asked for (a texture that is not an image).
        DataError,
    };

    static constexpr float DEFAULT_TIMEOUT = 30.0f;          // seconds, the whole request
    static constexpr float DEFAULT_CONNECT_TIMEOUT = 10.0f;  // seconds
    /// A body held in memory is refused beyond this: an answer is a few kilobytes of JSON or one picture.
    static constexpr size_t DEFAULT_MAX_BODY_BYTES = 16u << 20;

    static std::shared_ptr<WebRequest> Get(std::string url);
    /// A GET whose body must be a PNG or JPEG image, for a texture.
    static std::shared_ptr<WebRequest> GetTexture(std::string url);
    static std::shared_ptr<WebRequest> PostJson(std::string url, std::string json);
    static std::shared_ptr<WebRequest> Post(std::string url, Bytes body, std::string contentType);

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send.
    void SetHeader(std::string name, std::string value) { m_RequestHeaders[std::move(name)] = std::move(value); }
    void SetTimeout(float seconds) { m_Timeout = seconds; }
    /// Ends the request only when no byte has come for this long, with no limit on the whole: for downloads,
    /// which may take minutes on a slow link. Connecting is still limited as before.
    void SetStallTimeout(float seconds) { m_StallTimeout = seconds; }
    /// An answer whose body would be held in memory fails as a data error once it passes this many bytes.
    void SetMaxBodyBytes(size_t bytes) { m_MaxBodyBytes = bytes; }
    /// Streams the body into a file instead of memory. The file appears, whole, only when the request succeeds.
    void SetDownloadFile(std::string path) { m_DownloadFile = std::move(path); }
    /// With a download file: a partial file that an earlier try left (the path with ".part") is continued with a
    /// range request, and one cut off by a network error or an abort is kept for the next try. A server that
    /// answers a range with the whole body starts the file over.
    void SetResumable(bool resumable) { m_Resumable = resumable; }

    /// Starts the transfer; it moves on in each frame's input step. Returns this request for chaining.
    WebRequest& Send();
    /// Stops the transfer now; the request ends as a network error.
    void Abort();

    const std::string& Url() const { return m_Url; }
    const std::string& Method() const { return m_Method; }
    const Headers& RequestHeaders() const { return m_RequestHeaders; }
    const Bytes& RequestBody() const { return m_RequestBody; }
    bool IsDone() const { return m_Result != Result::InProgress; }
    bool KeepWaiting() override { return !IsDone(); }
    Result GetResult() const { return m_Result; }
    bool IsSuccess() const { return m_Result == Result::Success; }
    /// Why it failed; empty on success.
    const std::string& Error() const { return m_Error; }
    /// The HTTP status, or 0 when no answer came.
    long ResponseCode() const { return m_ResponseCode; }
    /// Response header names are lower case.
    const Headers& ResponseHeaders() const { return m_ResponseHeaders; }
    std::string ResponseHeader(const std::string& name) const;
    const Bytes& Body() const { return m_Body; }
    std::string Text() const { return std::string(m_Body.begin(), m_Body.end()); }
    /// Fraction of the body received, 0 to 1 (0 while the length is unknown).
    float DownloadProgress() const;

    /// Moves every running request on; the frame does this in its input step. Never waits.
    static void Pump();
    static size_t ActiveCount();
    /// Answers every request from now on in place of the network (none puts the network back), so that a
    /// scripted run gets the same answers each time. Answers arrive in the next frame, as from a fast server.
    static void SetResponder(std::shared_ptr<WebResponder> responder);

private:
    class Transfers;
    friend class Transfers;
    WebRequest(std::string method, std::string url);
    bool HasSafeHeaders() const;
    /// Sets the curl handle up: protocols, verification, time limits, callbacks, body and headers.
    void Configure();
    void Finish(Result result, std::string error);
    void Complete(int curlCode);
    /// Judges a whole answer: a status of 400 or more is an HTTP error, a texture must be an image.
    void Conclude();
    void Deliver(WebAnswer answer);
    bool OpenDownloadFile();
    /// Keeps the finished file, or the partial one for a later try, or removes it.
    void CloseDownloadFile(Result result);
    /// On the first byte of a body: a partial file is continued only by an answer of that range.
    bool StartBody();
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);

    std::string m_Method;
    std::string m_Url;
    Headers m_RequestHeaders;
    Bytes m_RequestBody;
    float m_Timeout = DEFAULT_TIMEOUT;
    float m_StallTimeout = 0;  // seconds; 0 keeps the limit on the whole request
    size_t m_MaxBodyBytes = DEFAULT_MAX_BODY_BYTES;
    std::string m_DownloadFile;
    bool m_Resumable = false;
    uint64_t m_ResumeFrom = 0;  // bytes already in the partial file when the request went out
    bool m_BodyStarted = false;
    std::string m_BodyError;  // why the body was refused mid-transfer
    Result m_BodyErrorResult = Result::NetworkError;
    bool m_ExpectImage = false;

    void* m_Easy = nullptr;        // the transfer's curl handle while it runs
    void* m_HeaderList = nullptr;  // its curl header list
    std::FILE* m_File = nullptr;
    Result m_Result = Result::InProgress;
    bool m_Sent = false;
    bool m_Answered = false;  // waiting for a stand-in's answer to be delivered
    std::string m_Error;
    std::string m_CurlMessage;  // curl's own account of a failure
    long m_ResponseCode = 0;
    Headers m_ResponseHeaders;
    Bytes m_Body;
    uint64_t m_Received = 0;
    uint64_t m_ExpectedLength = 0;
};

/// Stands in for the network: gives the answer to a request.
class WebResponder {
public:
    virtual ~WebResponder() = default;
    virtual WebAnswer Respond(const WebRequest& request) = 0;
};

}  // namespace Engine
