/*
 * Checks that JsonDocument can be queried without checks at the call site. After a failed parse,
 * with a root that is not an object, or for a member that is missing, of another type or out of
 * range, the getters return the caller's default. parse replaces the previous content, so one
 * document can be reused.
 */
#include "engine/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::JsonDocument;

TEST(JsonDocument, ParseErrorsAreFlagged) {
  for (const char* text : {"", "{", "nul", "{\"a\":1,}", "<html>", "{\"a\" 1}"}) {
    JsonDocument document;
    EXPECT_FALSE(document.parse(text)) << text;
    EXPECT_TRUE(document.hasParseError()) << text;
    EXPECT_FALSE(document.isObject());
    EXPECT_EQ(document.getInt("a", 7), 7);
  }
  JsonDocument document;
  ASSERT_TRUE(document.parse("{\"a\":1}"));
  EXPECT_FALSE(document.hasParseError());
  // The document held a = 1 until here, so the -1 below shows that the old content went too.
  EXPECT_FALSE(document.parse("]"));
  EXPECT_EQ(document.getInt("a", -1), -1);  // a failed parse leaves nothing behind
}

TEST(JsonDocument, TheWholeTextIsReadByItsLength) {
  using namespace std::string_literals;
  // The s suffix keeps the embedded NUL bytes. The first text is 19 bytes long; a reader that
  // stopped at the NUL would see 9 valid bytes and wrongly accept num = 0.
  for (const std::string& text :
       {"{\"num\":0}\0{\"num\":5}"s, "{\"num\":0}\0"s, "\0"s, "{\"a\":\"x\0y\"}"s}) {
    JsonDocument document;
    EXPECT_FALSE(document.parse(text)) << text.size();
    EXPECT_TRUE(document.hasParseError());
    EXPECT_EQ(document.getInt("num", 7), 7);
  }
  JsonDocument document;
  EXPECT_FALSE(document.parse("{\"num\":1} {\"num\":2}"));  // two texts are not one
  EXPECT_TRUE(document.parse(" {\"num\":1}\n"));
  EXPECT_EQ(document.getInt("num"), 1);
}

TEST(JsonDocument, IntMembersAndTheirDefaults) {
  JsonDocument document;
  ASSERT_TRUE(document.parse(R"({"n":3,"neg":-5,"zero":0,"text":"3","real":2.5,"big":3000000000,
                                 "small":-3000000000,"max":2147483647,"flag":true,"none":null,
                                 "list":[1],"obj":{"n":1}})"));
  // 42 means the default was used. Nothing is converted: "3" is not read as a number, 2.5 is not
  // cut to 2, and 3000000000 does not wrap, being above the int limit 2147483647. Names are
  // case-sensitive, so "N" is missing.
  const struct {
    const char* name;
    int expected;
  } cases[] = {{"n", 3},     {"neg", -5},   {"zero", 0},         {"text", 42}, {"real", 42},
               {"big", 42},  {"small", 42}, {"max", 2147483647}, {"flag", 42}, {"none", 42},
               {"list", 42}, {"obj", 42},   {"missing", 42},     {"N", 42}};
  for (const auto& c : cases) EXPECT_EQ(document.getInt(c.name, 42), c.expected) << c.name;
  EXPECT_EQ(document.getInt("missing"), 0);
}

TEST(JsonDocument, StringMembersAndTheirDefaults) {
  JsonDocument document;
  ASSERT_TRUE(document.parse(R"({"s":"caf\u00e9","empty":"","n":1,"none":null,"obj":{}})"));
  EXPECT_EQ(document.getString("s"), "caf\xc3\xa9");
  // An empty string that is present counts as a value and beats the default.
  EXPECT_EQ(document.getString("empty", "d"), "");
  for (const char* name : {"n", "none", "obj", "missing"})
    EXPECT_EQ(document.getString(name, "d"), "d") << name;
  EXPECT_EQ(document.getString("missing"), "");
}

TEST(JsonDocument, ARootThatIsNotAnObjectHasNoMembers) {
  for (const char* text : {"[1,2]", "3", "\"num\"", "null"}) {
    JsonDocument document;
    // Such texts are valid JSON, so parse succeeds; only the member lookups fall back.
    EXPECT_TRUE(document.parse(text)) << text;
    EXPECT_FALSE(document.isObject());
    EXPECT_EQ(document.getInt("num", 9), 9);
    EXPECT_EQ(document.getString("num", "d"), "d");
  }
}

}  // namespace
