#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "platform/core/data.h"

using namespace Engine;

namespace {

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
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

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
    for (const Case& c : {Case{Nested(cap, '[', ']'), true}, Case{Nested(cap + 1, '[', ']'), false},
                          Case{Nested(30000, '[', ']'), false}, Case{"{\"a\":" + Nested(cap - 1, '[', ']') + "}", true},
                          Case{"{\"a\":" + Nested(cap, '[', ']') + "}", false}, Case{NestedObjects(30000), false},
                          Case{NestedObjects(cap), true}}) {
        std::string error;
        std::optional<Data> data = Data::ParseJson(c.Text, &error);
        EXPECT_EQ(data.has_value(), c.Valid) << c.Text.size() << " characters";
        EXPECT_EQ(error.empty(), c.Valid) << c.Text.size() << " characters";
    }
    std::string error;
    EXPECT_FALSE(Data::ParseJson(Nested(30000, '[', ']'), &error));
    EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
    // What is read deeply is still all there.
    std::optional<Data> deep = Data::ParseJson(Nested(cap, '[', ']', "\"bottom\""));
    ASSERT_TRUE(deep);
    const Data* at = &*deep;
    for (size_t i = 0; i < cap; ++i)
        at = &(*at)[0];
    EXPECT_EQ(at->AsString(), "bottom");
}

TEST(JsonReader, ALargeObjectIsReadAndWrittenInLinearTime) {
    // Reading or writing each key by looking it up took minutes at this size.
    const int count = 200000;
    std::string text = ManyKeys(count);
    auto start = std::chrono::steady_clock::now();
    std::optional<Data> data = Data::ParseJson(text);
    ASSERT_TRUE(data);
    std::string written = data->ToJson();
    double seconds = SecondsSince(start);
    EXPECT_EQ(data->Size(), static_cast<size_t>(count));
    EXPECT_EQ(data->GetMembers()[123456].Key, "k123456");
    EXPECT_EQ(written, text);
    // Every key given twice: the repeats are folded in one pass, not each by a search.
    std::string twice = text;
    twice.back() = ',';
    twice += text.substr(1);
    start = std::chrono::steady_clock::now();
    std::optional<Data> folded = Data::ParseJson(twice);
    seconds += SecondsSince(start);
    ASSERT_TRUE(folded);
    EXPECT_EQ(folded->ToJson(), text);
    EXPECT_LT(seconds, 20.0);
}

TEST(JsonReader, AKeyGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
    std::string big = ManyKeys(100);
    big.back() = ',';
    big += "\"k5\":\"again\",\"k0\":\"last\"}";
    for (const std::string& text : {std::string(R"({"a":1,"b":2,"a":3})"), big}) {
        std::optional<Data> data = Data::ParseJson(text);
        ASSERT_TRUE(data);
        const Data::Members& members = data->GetMembers();
        if (members.size() == 2) {
            EXPECT_EQ(members[0].Key, "a");
            EXPECT_EQ(members[0].Value.AsInt(), 3);
            EXPECT_EQ(members[1].Key, "b");
        } else {
            ASSERT_EQ(members.size(), 100u);
            EXPECT_EQ(members[0].Value.AsString(), "last");
            EXPECT_EQ(members[5].Value.AsString(), "again");
            EXPECT_EQ(members[6].Value.AsInt(), 6);
        }
    }
}

TEST(JsonReader, NestedValuesReadBackAsWritten) {
    const std::string text = R"({"ints":{"a":1,"b":[2,{"c":null}]},"floats":{},"strings":{"s":"x"},"t":true})";
    std::optional<Data> data = Data::ParseJson(text);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Get("ints").Get("a").AsInt(), 1);
    EXPECT_EQ(data->ToJson(), text);
}
