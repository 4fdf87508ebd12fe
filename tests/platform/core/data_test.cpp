/*
 * Checks the JSON reader and writer behind Data::ParseJson and ToJson with hand-picked texts, very
 * deep and very large ones, and random damage judged by the nlohmann library. Small generators
 * build the extreme texts; a test parses one, then looks at whether a value came back, whether the
 * error string was filled and what the value holds. For the random texts, FromLibrary turns the
 * library's result into Data so that both readers can be compared with ==. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <random>
#include <string>

#include "platform/core/data.h"

using namespace Engine;

namespace {

// The depth counts only the brackets added here: Nested(2, '[', ']') gives [[1]], two levels. With
// depth 0 the inner text comes back bare.
std::string Nested(size_t depth, char open, char close, const std::string& inner = "1") {
    return std::string(depth, open) + inner + std::string(depth, close);
}

// {"a":{"a":...1...}}
std::string NestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i)
        text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

// {"k0": 0, "k1": 1, ...}
std::string ManyKeys(int count) {
    std::string text = "{";
    // The comma goes in front of every key but the first, so ManyKeys(2) gives {"k0":0,"k1":1} and
    // ManyKeys(0) gives {}. No spaces are written, because the output of ToJson is compared with
    // this text character by character.
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

// The steady clock never runs backwards, so a change of the system time during a test can't
// falsify the measure.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

TEST(JsonReader, NestingPastTheCapIsInvalidRatherThanACrash) {
    const size_t cap = Data::MAX_JSON_DEPTH;
    struct Case {
        std::string Text;
        bool Valid;
    };
    // Arrays and objects count towards the same cap: one object around cap - 1 arrays is exactly
    // at the cap and passes, while around cap arrays it is one level too deep. The texts of 30000
    // levels are far past it and must come back as an ordinary failure, not exhaust the stack.
    for (const Case& c : {Case{Nested(cap, '[', ']'), true}, Case{Nested(cap + 1, '[', ']'), false},
                          Case{Nested(30000, '[', ']'), false}, Case{"{\"a\":" + Nested(cap - 1, '[', ']') + "}", true},
                          Case{"{\"a\":" + Nested(cap, '[', ']') + "}", false}, Case{NestedObjects(30000), false},
                          Case{NestedObjects(cap), true}}) {
        std::string error;
        std::optional<Data> data = Data::ParseJson(c.Text, &error);
        EXPECT_EQ(data.has_value(), c.Valid) << c.Text.size() << " characters";
        // The error string starts empty for each case, so this checks both directions: a failure
        // must fill it and a success must leave it alone.
        EXPECT_EQ(error.empty(), c.Valid) << c.Text.size() << " characters";
    }
    std::string error;
    EXPECT_FALSE(Data::ParseJson(Nested(30000, '[', ']'), &error));
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    // What is read deeply is still all there.
    std::optional<Data> deep = Data::ParseJson(Nested(cap, '[', ']', "\"bottom\""));
    ASSERT_TRUE(deep);
    // The pointer goes one array inward per step, so after cap steps it stands on the string in
    // the middle. It points into deep, which has to outlive the walk.
    const Data* at = &*deep;
    for (size_t i = 0; i < cap; ++i)
        at = &(*at)[0];
    EXPECT_EQ(at->AsString(), "bottom");
}

TEST(JsonReader, ALargeObjectIsReadAndWrittenInLinearTime) {
    // Reading or writing each key by looking it up took minutes at this size.
    const int count = 200000;
    std::string text = ManyKeys(count);
    // The clock starts once the text is built, so only the reading and writing below are measured.
    auto start = std::chrono::steady_clock::now();
    std::optional<Data> data = Data::ParseJson(text);
    ASSERT_TRUE(data);
    std::string written = data->ToJson();
    double seconds = SecondsSince(start);
    EXPECT_EQ(data->Size(), static_cast<size_t>(count));
    EXPECT_EQ(data->GetMembers()[123456].Key, "k123456");
    // Equal text also proves that members keep the order in which they were read; sorted keys
    // would put k10 before k2.
    EXPECT_EQ(written, text);
    // Every key given twice: the repeats are folded in one pass, not each by a search.
    std::string twice = text;
    // Joins two copies into one object: the closing brace becomes a comma and the second copy
    // loses its opening brace, so {"k0":0} would turn into {"k0":0,"k0":0}.
    twice.back() = ',';
    twice += text.substr(1);
    start = std::chrono::steady_clock::now();
    std::optional<Data> folded = Data::ParseJson(twice);
    seconds += SecondsSince(start);
    ASSERT_TRUE(folded);
    EXPECT_EQ(folded->ToJson(), text);
    // The limit is wide enough for slow machines. A linear search for each of 200000 keys would
    // need about 20 billion comparisons, so quadratic work still stands out.
    EXPECT_LT(seconds, 20.0);
}

TEST(JsonReader, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    std::string big = ManyKeys(100);
    big.back() = ',';
    big += "\"k5\":\"again\",\"k0\":\"last\"}";
    // The same rule is tried on a tiny object and on one of about a hundred keys, so a reader that
    // treats large objects differently has to fold repeats in both.
    for (const std::string& text : {std::string(R"({"a":1,"b":2,"a":3})"), big}) {
        std::optional<Data> data = Data::ParseJson(text);
        ASSERT_TRUE(data);
        const Data::Members& members = data->GetMembers();
        if (members.size() == 2) {
            EXPECT_EQ(members[0].Key, "a");
            EXPECT_EQ(members[0].Value.AsInt(), 3);
            EXPECT_EQ(members[1].Key, "b");
        } else {
            // The text holds 102 keys, and the repeats of k5 and k0 must not add members. They
            // come in the order k5, k0 but land at places 5 and 0, and k6 beside them keeps its
            // own value.
            ASSERT_EQ(members.size(), 100u);
            EXPECT_EQ(members[0].Value.AsString(), "last");
            EXPECT_EQ(members[5].Value.AsString(), "again");
            EXPECT_EQ(members[6].Value.AsInt(), 6);
        }
    }
}

TEST(JsonReader, NestedValuesReadBackAsWritten) {
    // Written without spaces, since the round trip is compared as text. It holds an empty object
    // and a null inside an array, which must be written back and not dropped.
    const std::string text = R"({"ints":{"a":1,"b":[2,{"c":null}]},"floats":{},"strings":{"s":"x"},"t":true})";
    std::optional<Data> data = Data::ParseJson(text);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Get("ints").Get("a").AsInt(), 1);
    EXPECT_EQ(data->ToJson(), text);
}

TEST(JsonReader, TakesWhatTheStandardTakesAndNothingElse) {
    struct Case {
        std::string Text;
        bool Valid;
    };
    // Some less obvious cases: a byte order mark in front is skipped, but half of one is an error.
    // A number too small for a double is taken, one too large is refused. Surrogate escapes must
    // come in pairs, and raw bytes must be well-formed UTF-8. Zero bytes may follow the value but
    // not stand inside it; those texts are given with their length, because a plain C string would
    // end at the first zero.
    const Case cases[] = {
        {"0", true},
        {"-0.5e+3", true},
        {"1E2", true},
        {"  [1 , 2]\r\n\t", true},
        {"\xEF\xBB\xBF{}", true},
        {R"("\u00e9\ud83d\ude00\/\b\f\n\r\t")", true},
        {"\"h\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"", true},
        {"\"\\u0000\"", true},
        {"1e-400", true},
        {"1e400", false},
        {"-1e400", false},
        {"", false},
        {" ", false},
        {"01", false},
        {"1.", false},
        {".5", false},
        {"+1", false},
        {"1e", false},
        {"-", false},
        {"[1,]", false},
        {"{\"a\":1,}", false},
        {"{a:1}", false},
        {"{\"a\" 1}", false},
        {"[1 2]", false},
        {"tru", false},
        {"nul", false},
        {"true false", false},
        {"\"open", false},
        {"\"tab\there\"", false},
        {"\"\\x\"", false},
        {"\"\\u12\"", false},
        {"\"\\ud83d\"", false},
        {"\"\\ude00\"", false},
        {"\"\\ud83d\\u0041\"", false},
        {"\"\xC0\xAF\"", false},
        {"\"\xED\xA0\x80\"", false},
        {"\"\xF4\x90\x80\x80\"", false},
        {"\"\xE2\x82\"", false},
        {"\"\x80\"", false},
        {std::string("[1]\0\0", 5), true},
        {std::string("[1\0]", 4), false},
        {"\xEF\xBB", false},
        {"NaN", false},
        {"[", false},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Data::ParseJson(c.Text, &error).has_value(), c.Valid) << c.Text;
        EXPECT_EQ(error.empty(), c.Valid) << c.Text;
    }
    std::optional<Data> text = Data::ParseJson(R"(["\u00e9\ud83d\ude00\/\n", 0.1, -12345678901234567890, 1e-400])");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Elements()[0].AsString(), "\xC3\xA9\xF0\x9F\x98\x80/\n");
    // Compared without tolerance: the reader must give the same double as the compiler does for
    // 0.1.
    EXPECT_EQ(text->Elements()[1].AsNumber(), 0.1);
    // This number is below the smallest 64-bit signed integer, so it has to be kept as a double
    // and not wrap around.
    EXPECT_EQ(text->Elements()[2].AsNumber(), -12345678901234567890.0);
    EXPECT_EQ(text->Elements()[3].AsNumber(), 0.0);
}

namespace {

// Rebuilds the library's value as Data, calling itself for each element and member. The
// ordered_json type keeps members in the order of the text, and AddMember is called in that same
// order.
Data FromLibrary(const nlohmann::ordered_json& json) {
    if (json.is_boolean())
        return Data(json.get<bool>());
    // Integers pass through double as well, so the comparison relies on Data treating 1 and 1.0
    // alike.
    if (json.is_number())
        return Data(json.get<double>());
    if (json.is_string())
        return Data(json.get<std::string>());
    if (json.is_array()) {
        Data array = Data::MakeArray();
        for (const auto& element : json)
            array.Append(FromLibrary(element));
        return array;
    }
    if (json.is_object()) {
        Data object = Data::MakeObject();
        for (const auto& [key, value] : json.items())
            object.AddMember(key, FromLibrary(value));
        return object;
    }
    // Null, the one kind of JSON value not handled above, becomes a default Data.
    return Data();
}

}  // namespace

TEST(JsonReader, AgreesWithAWidelyUsedReaderOnMangledText) {
    // Valid texts cut, spliced and sprinkled with bytes that matter to a reader: both readers must take the same
    // ones and read the same values from them.
    const std::string seeds[] = {
        R"({"m_Values":[{"AssetPath":"Assets/a.anim","Guid":"9751"},{"k":[1,-2.5e3,true,null]}],"n":{}})",
        R"([0,"\u00e9\ud83d\ude00\"\\",{"a":{"a":[[]]},"a":false},-0.0,1E+2])",
        "[\"h\xC3\xA9\",\"\xF0\x9F\x98\x80\",\"\xE2\x82\xAC\",123456789012345678901234567890]",
    };
    const std::string sprinkles[] = {
        "\"",   "\\",   "\\u",          "{",    "}", "[",  "]",    ",", ":", "-", "0", "1", ".", "e",
        "\xC3", "\xA9", "\xED\xA0\x80", "\xF0", " ", "\t", "\x01", "n", "t"};
    // The fixed seed makes every run try the same texts, so a failure can be repeated.
    std::mt19937 random(7);
    int valid = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text = seeds[random() % std::size(seeds)];
        for (int change = 0, changes = 1 + static_cast<int>(random() % 3); change < changes; ++change) {
            // The position may be the very end of the text, which insert, erase and resize accept.
            // The + 1 also keeps the modulus from being zero once a change has emptied the text.
            size_t at = random() % (text.size() + 1);
            switch (random() % 4) {
                case 0:
                    text.insert(at, sprinkles[random() % std::size(sprinkles)]);
                    break;
                case 1:
                    text.erase(at, 1 + random() % 3);
                    break;
                case 2:
                    text.resize(at);
                    break;
                default:
                    text.insert(at, seeds[random() % std::size(seeds)]);
                    break;
            }
        }
        std::optional<Data> ours = Data::ParseJson(text);
        bool theirs = nlohmann::ordered_json::accept(text);
        // Stops at the first disagreement. The library's parse throws on bad text, and is reached
        // only when accept has already agreed that the text is valid.
        ASSERT_EQ(ours.has_value(), theirs) << text;
        if (ours) {
            ++valid;
            EXPECT_EQ(*ours, FromLibrary(nlohmann::ordered_json::parse(text))) << text;
        }
    }
    EXPECT_GT(valid, 500);  // the mangling leaves enough texts whole to compare values
}
