/*
 * Runs HTTP requests on one shared curl multi handle, driven once per frame from the world's input
 * phase. Send checks the URL and headers, opens the download file if there is one, then either
 * queues a responder's answer or starts a curl transfer. Pump later hands results to Deliver or
 * Complete, which lead to Conclude and Finish. Finish is the single exit: it detaches the request,
 * frees the curl objects, settles the file and sets the result. Transfers keeps raw pointers to
 * requests, so a request must pass through Finish before it is destroyed.
 */
#include "platform/web/web_request.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "platform/scene/world.h"

namespace Engine {

namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long HTTP_ERROR_FROM = 400;
constexpr long HTTP_PARTIAL_CONTENT = 206;
constexpr const char* ALLOWED_PROTOCOLS = "http,https";
// Downloads are written under the target name plus this suffix and renamed on success, so an
// unfinished body never appears under the target name.
constexpr const char* PARTIAL_SUFFIX = ".part";

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    return begin == std::string_view::npos ? std::string() : std::string(text.substr(begin, end - begin + 1));
}

// True for an http or https URL with a host; anything else never reaches the network.
bool IsWebUrl(const std::string& url) {
    std::string lower = Lower(url.substr(0, 8));
    size_t start = lower.starts_with("http://") ? 7 : lower.starts_with("https://") ? 8 : 0;
    if (start == 0)
        return false;
    size_t end = url.find_first_of("/?#", start);
    return (end == std::string::npos ? url.size() : end) > start;
}

// Compares just the leading signature bytes; the rest of the image is not decoded here.
bool LooksLikeImage(const WebRequest::Bytes& bytes) {
    static const uint8_t PNG[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    static const uint8_t JPEG[] = {0xff, 0xd8, 0xff};
    auto startsWith = [&](const uint8_t* magic, size_t size) {
        return bytes.size() >= size && std::memcmp(bytes.data(), magic, size) == 0;
    };
    return startsWith(PNG, sizeof PNG) || startsWith(JPEG, sizeof JPEG);
}

std::string Megabytes(size_t bytes) {
    // The shift rounds down, so 3500000 bytes reads as "3 MB".
    return bytes >= (1u << 20) ? std::to_string(bytes >> 20) + " MB" : std::to_string(bytes) + " bytes";
}

// The first byte of a "bytes FIRST-LAST/SIZE" range, or none.
std::optional<uint64_t> RangeStart(const std::string& contentRange) {
    constexpr std::string_view UNIT = "bytes ";
    if (!std::string_view(contentRange).starts_with(UNIT))
        return std::nullopt;
    const char* digits = contentRange.c_str() + UNIT.size();
    char* end = nullptr;
    uint64_t start = std::strtoull(digits, &end, 10);
    return end != digits && *end == '-' ? std::optional<uint64_t>(start) : std::nullopt;
}

// Never 0, which curl reads as "no limit".
long Milliseconds(float seconds) {
    // The cast drops fractions, so 0.0004 seconds would become 0 without the lower bound of 1.
    return std::max(1L, static_cast<long>(seconds * 1000.0f));
}

}  // namespace

/// The one curl multi handle, and which request each running transfer belongs to.
class WebRequest::Transfers {
public:
    static Transfers& Get() {
        static Transfers transfers;
        return transfers;
    }

    bool Add(WebRequest& request) {
        if (curl_multi_add_handle(m_Multi, static_cast<CURL*>(request.m_Easy)) != CURLM_OK)
            return false;
        m_Running[request.m_Easy] = &request;
        return true;
    }

    void Remove(WebRequest& request) {
        if (request.m_Easy) {
            curl_multi_remove_handle(m_Multi, static_cast<CURL*>(request.m_Easy));
            m_Running.erase(request.m_Easy);
        }
        // An answer still waiting for the next Pump is dropped too, since it holds a pointer to
        // the request.
        std::erase_if(m_Answered, [&](const auto& item) { return item.first == &request; });
    }

    std::shared_ptr<WebResponder> Responder;

    void AddAnswered(WebRequest& request, WebAnswer answer) { m_Answered.emplace_back(&request, std::move(answer)); }

    void Pump() {
        // Answers given in an earlier frame are delivered now; delivering removes them from the list.
        while (!m_Answered.empty()) {
            auto [request, answer] = std::move(m_Answered.front());
            // Taken out of the list before delivery, so the list holds no entry for a request that
            // is already finishing.
            m_Answered.erase(m_Answered.begin());
            request->Deliver(std::move(answer));
        }
        if (m_Running.empty())
            return;
        int stillRunning = 0;
        curl_multi_perform(m_Multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(m_Multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            auto found = m_Running.find(message->easy_handle);
            // Complete ends in Finish, which removes the handle from the multi handle and thereby
            // invalidates message. The result is therefore read out first, and message is not used
            // afterwards.
            if (found != m_Running.end())
                found->second->Complete(static_cast<int>(message->data.result));
        }
    }

    size_t Count() const { return m_Running.size() + m_Answered.size(); }

private:
    Transfers() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        m_Multi = curl_multi_init();
        // The constructor runs once, on the first use of Get, so the pump is registered with the
        // world a single time.
        World::Get().AddPhase(FramePhase::Input, [] { WebRequest::Pump(); });
    }

    CURLM* m_Multi = nullptr;
    std::unordered_map<void*, WebRequest*> m_Running;
    std::vector<std::pair<WebRequest*, WebAnswer>> m_Answered;
};

WebRequest::WebRequest(std::string method, std::string url) : m_Method(std::move(method)), m_Url(std::move(url)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
    auto request = Get(std::move(url));
    request->m_ExpectImage = true;
    return request;
}

std::shared_ptr<WebRequest> WebRequest::PostJson(std::string url, std::string json) {
    return Post(std::move(url), Bytes(json.begin(), json.end()), "application/json");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, Bytes body, std::string contentType) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest("POST", std::move(url)));
    request->m_RequestBody = std::move(body);
    if (!contentType.empty())
        request->SetHeader("Content-Type", std::move(contentType));
    return request;
}

WebRequest::~WebRequest() {
    // Dropping the last reference to a running request cancels it, which also takes its raw
    // pointer out of Transfers.
    Abort();
}

// Checks names and values before Configure joins them into "name: value" lines. A colon in a name
// would move the split: name "A:B" with value "c" would be read as header "A" with value "B: c".
bool WebRequest::HasSafeHeaders() const {
    for (const auto& [name, value] : m_RequestHeaders) {
        // A line break inside a header would let its text write headers (or a body) of its own.
        bool breaks = (name + value).find_first_of("\r\n") != std::string::npos;
        if (name.empty() || breaks || name.find(':') != std::string::npos)
            return false;
    }
    return true;
}

WebRequest& WebRequest::Send() {
    // A request object is good for one transfer; further calls change nothing.
    if (m_Sent)
        return *this;
    m_Sent = true;
    if (!IsWebUrl(m_Url)) {
        Finish(Result::NetworkError, "only http and https URLs with a host are fetched: \"" + m_Url + "\"");
        return *this;
    }
    if (!HasSafeHeaders()) {
        Finish(Result::NetworkError, "refused a header with a line break or colon in its name");
        return *this;
    }
    // Comes before the responder and Configure because it may add a Range header that both need to
    // see. On failure it has already called Finish.
    if (!m_DownloadFile.empty() && !OpenDownloadFile())
        return *this;
    if (auto& responder = Transfers::Get().Responder) {
        m_Answered = true;
        // The responder is asked at once, but its answer waits for a later Pump, so the caller
        // sees a request in progress just as with a real transfer.
        Transfers::Get().AddAnswered(*this, responder->Respond(*this));
        return *this;
    }
    m_Easy = curl_easy_init();
    Configure();
    if (!Transfers::Get().Add(*this))
        Finish(Result::NetworkError, "cannot start the transfer");
    return *this;
}

void WebRequest::Configure() {
    CURL* easy = static_cast<CURL*>(m_Easy);
    m_CurlMessage.assign(CURL_ERROR_SIZE, '\0');
    curl_easy_setopt(easy, CURLOPT_URL, m_Url.c_str());
    // The URL goes out byte for byte: no dot-segment squashing, no re-encoding.
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    // Applied to redirects as well, so a server cannot send the request on to another protocol.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, ALLOWED_PROTOCOLS);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes curl require that the certificate matches the host name.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (m_StallTimeout > 0) {
        // Below one byte a second for the whole span is a stall; the transfer as a whole may take as long as it needs.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 0L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // curl takes whole seconds here: 2.5 becomes 3, and 0.4 rounds to 0 and is raised to 1.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(m_StallTimeout)));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(DEFAULT_CONNECT_TIMEOUT));
    } else {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(m_Timeout));
        // A total timeout shorter than the default connect timeout limits connecting as well.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(std::min(m_Timeout, DEFAULT_CONNECT_TIMEOUT)));
    }
    // curl writes into this buffer during the transfer, so m_CurlMessage must not be resized until
    // the handle is cleaned up.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_CurlMessage.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    if (m_Method == "POST") {
        // Never a null body: curl would then read the body from standard input.
        static const char EMPTY[] = "";
        const char* body = m_RequestBody.empty() ? EMPTY : reinterpret_cast<const char*>(m_RequestBody.data());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // curl keeps the pointer and does not copy the body, so m_RequestBody must stay unchanged
        // while the transfer runs.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body);
        // The explicit size lets the body contain zero bytes, where curl would otherwise stop at
        // the first one.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_RequestBody.size()));
    }
    curl_slist* headers = curl_slist_append(nullptr, "Expect:");  // no 100-continue round trip
    for (const auto& [name, value] : m_RequestHeaders)
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    // curl does not copy the list either; it is kept here so that Finish can free it once the
    // handle is gone.
    m_HeaderList = headers;
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

void WebRequest::Abort() {
    if (!IsDone())
        Finish(Result::NetworkError, "aborted");
}

void WebRequest::Complete(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    // Read again here because OnBody, which also reads it, is not called for an answer without a
    // body.
    curl_easy_getinfo(static_cast<CURL*>(m_Easy), CURLINFO_RESPONSE_CODE, &m_ResponseCode);
    // Checked before the curl code: when a body callback refuses data, curl reports a general
    // write error, while m_BodyError holds the actual cause.
    if (!m_BodyError.empty()) {
        Finish(m_BodyErrorResult, m_BodyError);
    } else if (code != CURLE_OK) {
        std::string detail = m_CurlMessage.c_str();
        Finish(Result::NetworkError, detail.empty() ? curl_easy_strerror(code) : detail);
    } else {
        Conclude();
    }
}

// Takes a responder's answer through the same steps a curl transfer goes through in its callbacks:
// size limit, StartBody, storing the body, Conclude.
void WebRequest::Deliver(WebAnswer answer) {
    m_Answered = false;
    if (!answer.Reached) {
        Finish(Result::NetworkError, answer.Error.empty() ? "no answer" : answer.Error);
        return;
    }
    m_ResponseCode = answer.Code;
    // Names are stored as given, whereas OnHeader lower-cases them and ResponseHeader looks up the
    // lower-cased name.
    m_ResponseHeaders = std::move(answer.Headers);
    // The limit is for bodies held in memory; a download to a file is not bound by it.
    if (!m_File && answer.Body.size() > m_MaxBodyBytes) {
        Finish(Result::DataError, "the answer is larger than " + Megabytes(m_MaxBodyBytes));
        return;
    }
    if (m_File && !StartBody()) {
        Finish(m_BodyErrorResult, m_BodyError);
        return;
    }
    if (m_File && std::fwrite(answer.Body.data(), 1, answer.Body.size(), m_File) != answer.Body.size()) {
        Finish(Result::NetworkError, "cannot write " + m_DownloadFile);
        return;
    }
    // Added rather than assigned, because StartBody may already have counted the bytes of an
    // earlier attempt.
    m_Received += answer.Body.size();
    if (!m_File)
        m_Body = std::move(answer.Body);
    Conclude();
}

void WebRequest::Conclude() {
    // The status comes before the image check, so a 404 with an HTML page is reported as "HTTP
    // 404" and not as a bad image.
    if (m_ResponseCode >= HTTP_ERROR_FROM) {
        Finish(Result::HttpError, "HTTP " + std::to_string(m_ResponseCode));
    } else if (m_ExpectImage && !LooksLikeImage(m_Body)) {
        Finish(Result::DataError, "the answer is not a PNG or JPEG image");
    } else {
        Finish(Result::Success, {});
    }
}

void WebRequest::Finish(Result result, std::string error) {
    if (m_Easy || m_Answered) {
        // Must come before the cleanup below, since an easy handle has to leave the multi handle
        // before it is destroyed.
        Transfers::Get().Remove(*this);
        m_Answered = false;
    }
    if (m_Easy) {
        curl_easy_cleanup(static_cast<CURL*>(m_Easy));
        m_Easy = nullptr;
    }
    if (m_HeaderList) {
        curl_slist_free_all(static_cast<curl_slist*>(m_HeaderList));
        m_HeaderList = nullptr;
    }
    // Buffered bytes may fail to reach the disk only now, for example when it is full. Finding out
    // before CloseDownloadFile keeps a truncated file from being renamed to its final name.
    if (m_File && result == Result::Success && std::fflush(m_File) != 0) {
        result = Result::NetworkError;
        error = "cannot write " + m_DownloadFile;
    }
    CloseDownloadFile(result);
    m_Result = result;
    m_Error = std::move(error);
}

// Opens the partial file and, for a resumable request with bytes left from an earlier attempt,
// asks for the rest. With 1000 bytes on disk the header is "bytes=1000-", as offsets count from 0.
bool WebRequest::OpenDownloadFile() {
    const std::string partial = m_DownloadFile + PARTIAL_SUFFIX;
    std::error_code missing;
    m_ResumeFrom = 0;
    if (m_Resumable && std::filesystem::is_regular_file(partial, missing))
        m_ResumeFrom = std::filesystem::file_size(partial, missing);
    // file_size returns the largest possible value on an error, which must not be taken for an
    // offset.
    if (missing)
        m_ResumeFrom = 0;
    // Append mode keeps the earlier bytes; otherwise the file starts empty.
    m_File = std::fopen(partial.c_str(), m_ResumeFrom > 0 ? "ab" : "wb");
    if (!m_File) {
        Finish(Result::NetworkError, "cannot write " + partial);
        return false;
    }
    if (m_ResumeFrom > 0)
        m_RequestHeaders["Range"] = "bytes=" + std::to_string(m_ResumeFrom) + "-";
    return true;
}

void WebRequest::CloseDownloadFile(Result result) {
    if (!m_File)
        return;
    // Closing writes out what is still buffered, so the size read below counts it.
    std::fclose(m_File);
    m_File = nullptr;
    std::error_code ignored;
    const std::string partial = m_DownloadFile + PARTIAL_SUFFIX;
    // A transfer cut off on the way is worth continuing; a refused answer or a bad body is not.
    bool resumable = m_Resumable && result == Result::NetworkError && m_BodyError.empty() &&
                     std::filesystem::file_size(partial, ignored) > 0;
    if (result == Result::Success)
        std::filesystem::rename(partial, m_DownloadFile, ignored);
    else if (!resumable)
        std::filesystem::remove(partial, ignored);
}

// Decides, before the first body byte is stored, whether the body continues the partial file or
// replaces it. Both callers set m_ResponseCode beforehand. On false, m_BodyError and
// m_BodyErrorResult say why.
bool WebRequest::StartBody() {
    m_BodyStarted = true;
    if (!m_File || m_ResumeFrom == 0)
        return true;
    if (m_ResponseCode == HTTP_PARTIAL_CONTENT) {
        // A missing or malformed header gives an empty optional, which differs from every offset
        // and is refused too. Appending from the wrong place would corrupt the file.
        if (RangeStart(ResponseHeader("content-range")) != m_ResumeFrom) {
            m_BodyError = "the server continued " + m_DownloadFile + " from another place";
            m_BodyErrorResult = Result::NetworkError;
            return false;
        }
        m_Received = m_ResumeFrom;
        // Content-Length covers just the remaining part: with 400 bytes on disk and 600 to come,
        // the total becomes 1000 and progress starts at 0.4.
        if (m_ExpectedLength > 0)
            m_ExpectedLength += m_ResumeFrom;
        return true;
    }
    // Any other answer is the whole body (or an error's): what was there before is not part of it.
    if (std::fflush(m_File) != 0 || ftruncate(fileno(m_File), 0) != 0) {
        m_BodyError = "cannot write " + m_DownloadFile;
        m_BodyErrorResult = Result::NetworkError;
        return false;
    }
    // The file is empty again, and append mode makes the next write start at its new end, offset
    // 0.
    m_ResumeFrom = 0;
    return true;
}

// Any return value other than the number of bytes given makes curl end the transfer. That is how a
// refused start, a short write to disk and an oversized body all stop it.
size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    size_t bytes = size * count;
    if (!request.m_BodyStarted) {
        curl_easy_getinfo(static_cast<CURL*>(request.m_Easy), CURLINFO_RESPONSE_CODE, &request.m_ResponseCode);
        if (!request.StartBody())
            return 0;  // curl ends the transfer
    }
    if (request.m_File) {
        request.m_Received += bytes;
        return std::fwrite(data, 1, bytes, request.m_File);
    }
    // Checked for each chunk before it is stored, so the limit holds even if the server announces
    // no length or a wrong one. A body of exactly the limit is accepted.
    if (request.m_Body.size() + bytes > request.m_MaxBodyBytes) {
        request.m_BodyError = "the answer is larger than " + Megabytes(request.m_MaxBodyBytes);
        request.m_BodyErrorResult = Result::DataError;
        return 0;
    }
    request.m_Received += bytes;
    request.m_Body.insert(request.m_Body.end(), data, data + bytes);
    return bytes;
}

// curl calls this for each header line, the status line and the closing blank line included. The
// data has no terminating zero, hence the view with an explicit length.
size_t WebRequest::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& request = *static_cast<WebRequest*>(self);
    std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect) starts over.
        request.m_ResponseHeaders.clear();
        request.m_ExpectedLength = 0;
        request.m_BodyStarted = false;
        return line.size();
    }
    // Splits at the first colon, so a value such as a URL keeps its own colons.
    size_t colon = line.find(':');
    if (colon == std::string_view::npos)
        return line.size();
    std::string name = Lower(Trim(line.substr(0, colon)));
    std::string value = Trim(line.substr(colon + 1));
    if (name == "content-length")
        request.m_ExpectedLength = std::strtoull(value.c_str(), nullptr, 10);
    // When a header is repeated, the last value replaces the earlier ones.
    request.m_ResponseHeaders[std::move(name)] = std::move(value);
    return line.size();
}

std::string WebRequest::ResponseHeader(const std::string& name) const {
    auto found = m_ResponseHeaders.find(Lower(name));
    return found == m_ResponseHeaders.end() ? std::string() : found->second;
}

// Stays at 0 while the length is unknown and jumps to 1 on success. The result is capped at 1 in
// case more bytes arrive than were announced.
float WebRequest::DownloadProgress() const {
    if (m_Result == Result::Success)
        return 1.0f;
    if (m_ExpectedLength == 0)
        return 0.0f;
    return std::min(1.0f, static_cast<float>(m_Received) / static_cast<float>(m_ExpectedLength));
}

void WebRequest::Pump() {
    Transfers::Get().Pump();
}

// Applies to the whole process and to requests sent from now on; a null responder sends them
// through curl again. Answers already queued are still delivered.
void WebRequest::SetResponder(std::shared_ptr<WebResponder> responder) {
    Transfers::Get().Responder = std::move(responder);
}

size_t WebRequest::ActiveCount() {
    return Transfers::Get().Count();
}

}  // namespace Engine
