/*
 * Writes records to JSON text and reads them back, checking the exact text, the defaults and the
 * handling of bad input. The records at the top get their conversions from the library's macros,
 * and the tests use them through several readers. Read throws on the first error, TryRead returns
 * false and leaves its target alone, ReadOr logs and gives what it can, and ReadSaved returns the
 * value together with a list of problems. Most error tests run one bad text through more than one
 * of these, since the strict and lenient readers must differ in a fixed way.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testrecords {

// The gap before 7 shows that the number written is the enumerator's value and not its position.
enum class Colour { Red = 0, Green = 1, Blue = 7 };

// Defaults differ from zero and empty, so a test can tell a kept default from a cleared member.
struct Inner {
    int count = 3;
    std::string label = "inner";
};
// Generates the conversion functions in this namespace, where argument-dependent lookup finds
// them. A member left out of the list is neither written nor read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Inner, count, label)

// Fields deliberately not in alphabetical order, to show declaration order wins.
struct Sample {
    int x = 0;
    std::string name = "default";
    Colour colour = Colour::Green;
    std::vector<int> values = {1, 2};
    Inner inner;
    std::optional<int> maybe;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sample, x, name, colour, values, inner, maybe)

struct BaseRecord {
    int zeta = 1;
};
struct DerivedRecord : BaseRecord {
    int alpha = 2;
};
// The macro knows nothing of the base class, so the inherited field is named too, and first, to
// put it ahead in the text.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DerivedRecord, zeta, alpha)

// A record of the utility flavour: its date is not saved.
struct Dated {
    int id = 0;
    engine::json::UtilityDate startDate;
};
// The date is listed like any other member; it is its type that keeps it out of the text.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Dated, id, startDate)

// A record of the general flavour.
struct General {
    std::map<int, std::string> names;
    engine::TimeSpan offset;
    engine::DateTime when;
    std::optional<std::string> note;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(General, names, offset, when, note)

}  // namespace testrecords

namespace engine::json {
namespace {

using namespace testrecords;

TEST(JsonTest, WritesMembersInDeclarationOrderWithEnumsAsNumbersAndNulls) {
    Sample sample;
    sample.colour = Colour::Blue;
    EXPECT_EQ(Write(sample),
              R"({"x":0,"name":"default","colour":7,"values":[1,2],"inner":{"count":3,"label":"inner"},)"
              R"("maybe":null})");
}

TEST(JsonTest, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // A null list counts as absent here, so values keeps {1, 2}. The inner object gives only a
    // label, so its count stays 3.
    Sample sample = Read<Sample>(R"({"x":1,"unknown":2,"inner":{"label":"set"},"values":null})");
    EXPECT_EQ(sample.x, 1);
    EXPECT_EQ(sample.name, "default");
    EXPECT_EQ(sample.colour, Colour::Green);
    EXPECT_EQ(sample.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(sample.inner.count, 3);
    EXPECT_EQ(sample.inner.label, "set");
    EXPECT_FALSE(sample.maybe.has_value());
}

TEST(JsonTest, RoundTripKeepsEveryValue) {
    Sample sample;
    sample.x = -5;
    sample.name = "näme \"quoted\"";
    sample.colour = Colour::Red;
    // An empty list must come back empty and not as the default {1, 2}.
    sample.values = {};
    sample.inner.count = 9;
    sample.maybe = 4;
    Sample back = Read<Sample>(Write(sample));
    // Sample has no equality operator, so the two records are compared through their text.
    EXPECT_EQ(Write(back), Write(sample));
}

TEST(JsonTest, BaseFieldsComeFirst) {
    EXPECT_EQ(Write(DerivedRecord{}), R"({"zeta":1,"alpha":2})");
    EXPECT_EQ(Read<DerivedRecord>(R"({"zeta":5})").zeta, 5);
}

TEST(JsonTest, UtilityDateIsNotSavedAndComesBackAsTheEarliestDate) {
    Dated dated;
    dated.id = 4;
    dated.startDate = DateTime(2022, 5, 5);
    EXPECT_EQ(Write(dated), R"({"id":4})");
    // The text does hold a date, as if from elsewhere, and reading must still pass over it.
    Dated back = Read<Dated>(R"({"id":4,"startDate":"2022-05-05T00:00:00"})");
    EXPECT_EQ(back.startDate.value, DateTime::MinValue());
}

TEST(JsonTest, GeneralFlavourWritesMapsSpansAndDatesAsText) {
    General general;
    // JSON keys must be strings, so integer keys are written as text and parsed back; zero and a
    // negative number are included.
    general.names = {{0, ""}, {-3, "minus"}, {12, "twelve"}};
    general.offset = TimeSpan(5, 30, 0);
    general.when = DateTime(2022, 5, 5, 10, 0, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(Write(general), R"({"names":{"-3":"minus","0":"","12":"twelve"},"offset":"05:30:00",)"
                              R"("when":"2022-05-05T10:00:30.0000000Z","note":null})");
    General back = Read<General>(Write(general));
    EXPECT_EQ(back.names, general.names);
    EXPECT_EQ(back.offset, general.offset);
    EXPECT_EQ(back.when, general.when);
    // The kind is checked on its own, apart from the comparison of the dates: the "Z" in the text
    // must bring Utc back.
    EXPECT_EQ(back.when.Kind(), DateTimeKind::Utc);

    EXPECT_EQ(Write(std::map<int, std::string>{{0, ""}}), R"({"0":""})");
    // Floats are written in their short form, 0.1 and not the longer digits of the nearest double,
    // and whole values keep a ".0".
    EXPECT_EQ(Write(std::vector<float>{0.1f, 1.5f, -2.0f}), "[0.1,1.5,-2.0]");
    EXPECT_FLOAT_EQ(Read<float>("0.1"), 0.1f);
    EXPECT_EQ(Write(TimeSpan(5, 30, 0)), R"("05:30:00")");  // a stored offset, quotes included
    EXPECT_EQ(Read<TimeSpan>(R"("05:30:00")"), TimeSpan(5, 30, 0));
}

TEST(JsonTest, MalformedTextIsLoggedAndGivesTheFallback) {
    struct Case {
        const char* text;
        const char* reason;
        int x;  // a text that does not read gives the fallback; a bad member its own default
    } cases[] = {
        {R"({"x":1)", "syntax error", 77},
        {R"({"x":"one"})", "field 'x'", 0},
        {R"([1,2])", "must be an object", 77},
        {R"({"inner":{"count":"many"}})", "field 'inner.count'", 0},
    };
    Sample fallback;
    fallback.x = 77;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        // 77 shows that the whole fallback was used. In the last case x is merely absent from a
        // readable object, so it is Sample's own 0.
        EXPECT_EQ(ReadOr<Sample>(c.text, fallback).x, c.x);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.reason));
        // Starts as a copy of the fallback; a failed TryRead must not leave a half-read record in
        // it.
        Sample untouched = fallback;
        EXPECT_FALSE(TryRead(c.text, untouched));
        EXPECT_EQ(untouched.x, 77);
        EXPECT_THROW(Read<Sample>(c.text), JsonError);
    }
}

TEST(JsonTest, NestingPastTheBoundIsRefusedBeforeParsing) {
    // Builds depth opening brackets, the inner text and as many closing ones: nested(2, "1") is
    // [[1]].
    auto nested = [](int depth, const std::string& inside = "") {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    EXPECT_NO_THROW(Parse(nested(kMaxDepth)));
    // One level below the bound, so counting even one bracket of the string would matter. The
    // escaped quote inside it must not be taken for the string's end.
    EXPECT_NO_THROW(Parse(nested(kMaxDepth - 1, R"("[[[[{{{{\"")")));  // brackets in a text do not count
    // One level too many tests the exact bound; 100000 tests that the depth is refused before any
    // recursion could follow it.
    for (int depth : {kMaxDepth + 1, 100000}) {
        SCOPED_TRACE(depth);
        LogCapture log;
        EXPECT_THROW(Parse(nested(depth)), JsonError);
        // The brackets sit in a member, but the text as a whole is refused, so the default Sample
        // with x = 0 comes back.
        EXPECT_EQ(ReadOr<Sample>(R"({"x":)" + nested(depth) + "}").x, 0);  // no stack overflow
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than"));
    }
}

TEST(JsonTest, NothingSavedGivesTheFallbackQuietly) {
    // An empty, blank or null text means nothing was saved, which is no error for ReadOr. Read has
    // no fallback to give and throws on the empty text.
    LogCapture log;
    for (const char* text : {"", "  ", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ReadOr<Sample>(text).x, 0);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_THROW(Read<Sample>(""), JsonError);
}

TEST(JsonTest, BadMapKeysAndValueTextsNameTheField) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"names":{"x":"a"}})", "names.x"},  {R"({"names":{"1":5}})", "names.1"},
        {R"({"offset":"25:00:00"})", "offset"}, {R"({"when":"yesterday"})", "when"},
        {R"({"offset":3})", "offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Read<General>(c.text);
            // Reached only if the read did not throw; it records a failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            // The path includes the map key, so a bad entry is named by itself: a number under key
            // 1 gives "names.1".
            EXPECT_EQ(error.Field(), c.field);
        }
    }
}

// Saved text the player's device holds can be broken in any of these ways. A
// member that cannot be read keeps its default and is named, the rest of the
// record still loads, and the whole text goes to the keeper, never silently
// replaced; a number is never wrapped or cut into a new value.
TEST(JsonTest, EveryDamagedSavedValueIsNamedKeptAsideAndTheRestStillReads) {
    // An x of 77 stands for a text that could not be read as an object at all. A bad x alone gives
    // 0, and any other bad member leaves x at 4.
    struct Case {
        std::string text;
        const char* problem;  // "" when nothing is wrong
        int x;                // what x reads as
        std::string name;     // what name reads as
    } cases[] = {
        {R"({"x":2147483647,"name":"kept"})", "", 2147483647, "kept"},
        {R"({"x":2147483648,"name":"kept"})", "field 'x' is out of range: 2147483648", 0, "kept"},
        {R"({"x":4294967296,"name":"kept"})", "field 'x' is out of range: 4294967296", 0, "kept"},
        {R"({"x":9223372036854775807,"name":"kept"})", "field 'x' is out of range", 0, "kept"},
        {R"({"x":18446744073709551615,"name":"kept"})", "field 'x' is out of range", 0, "kept"},
        {R"({"x":-2147483649,"name":"kept"})", "field 'x' is out of range: -2147483649", 0, "kept"},
        {R"({"x":1e20,"name":"kept"})", "field 'x' is out of range", 0, "kept"},
        {R"({"x":1.5,"name":"kept"})", "field 'x' is not a whole number: 1.5", 0, "kept"},
        {R"({"x":3.0,"name":"kept"})", "", 3, "kept"},
        {R"({"x":true,"name":"kept"})", "field 'x' must be a number, but is boolean", 0, "kept"},
        {R"({"x":"3","name":"kept"})", "field 'x' must be a number, but is string", 0, "kept"},
        {R"({"x":null,"name":"kept"})", "field 'x' is null", 0, "kept"},
        {R"({"x":4,"name":null})", "field 'name' is null", 4, "default"},
        {R"({"x":4,"name":7})", "field 'name'", 4, "default"},
        {R"({"x":4,"inner":{"count":2147483648}})", "field 'inner.count' is out of range", 4, "default"},
        {R"({"x":4,"values":[1,4294967296]})", "field 'values' is out of range", 4, "default"},
        {R"({"x":4,"colour":99999999999})", "field 'colour' is out of range", 4, "default"},
        {R"({"x":4,"inner":[]})", "field 'inner' must be an object, but is array", 4, "default"},
        {R"({"x":4,"maybe":null})", "", 4, "default"},  // an optional may be null
        {R"({"x":4})", "", 4, "default"},               // members added later are absent from older saves
        {R"({"x":4,"name":"cu)", "syntax error", 77, "fallback"},  // cut short
        {R"({"x":4,)", "syntax error", 77, "fallback"},
        {"[]", "must be an object", 77, "fallback"},
        {"\"text\"", "must be an object", 77, "fallback"},
    };
    // Static, so the lambda below can use it without a capture.
    static std::vector<std::string> kept;  // what the keeper was handed: owner | reason
    kept.clear();
    SetDamageKeeper([](std::string_view owner, std::string_view, std::string_view reason) {
        // The arguments are views, so they are copied into a string of their own before the keeper
        // returns.
        kept.push_back(std::string(owner) + " | " + std::string(reason));
    });
    Sample fallback;
    fallback.x = 77;
    fallback.name = "fallback";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kept.clear();
        Saved<Sample> saved = ReadSaved<Sample>(c.text, fallback);
        EXPECT_EQ(saved.value.x, c.x);
        EXPECT_EQ(saved.value.name, c.name);
        EXPECT_EQ(saved.Damaged(), *c.problem != '\0');
        // The wording matters as well as the value: 4294967296 cut to 32 bits would be 0, the same
        // as the default, and only the reported problem tells them apart. An empty problem is
        // found in any text, so for those cases the Damaged check above does the work.
        EXPECT_NE(detail::JoinProblems(saved.problems).find(c.problem), std::string::npos)
            << detail::JoinProblems(saved.problems);
        EXPECT_EQ(ReadOr<Sample>(c.text, fallback, "Basket").x, c.x);
        // One entry for two reads: ReadSaved only returns its problems, while ReadOr hands the
        // text to the keeper under the owner's name.
        ASSERT_EQ(kept.size(), saved.Damaged() ? 1u : 0u);
        if (!kept.empty()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            EXPECT_EQ(kept[0].rfind("Basket | ", 0), 0u) << kept[0];
        }
        Sample strict = fallback;
        // Strict reading succeeds for undamaged texts and for those whose only problem is a null
        // member; any other problem makes it fail.
        EXPECT_EQ(TryRead(c.text, strict),
                  !saved.Damaged() || std::string(c.problem).find("null") != std::string::npos)
            << "strict reads keep treating a null member as absent";
    }
    // Without an owner the keeper is told the type.
    kept.clear();
    ReadOr<Sample>(R"({"x":2147483648})");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].rfind("testrecords::Sample | ", 0), 0u) << kept[0];
    // The keeper is set for the whole program, so it is taken out again before other tests run.
    SetDamageKeeper(nullptr);
    // Content is read strictly: the first bad number throws, naming it.
    try {
        Read<Sample>(R"({"inner":{"count":4294967296}})");
        ADD_FAILURE() << "no throw";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Field(), "inner.count");
    }
    // Every whole-number type keeps to its own range.
    EXPECT_EQ(Read<std::int64_t>("9223372036854775807"), INT64_MAX);
    // One above the largest signed 64-bit value, which must be refused and not turn negative.
    EXPECT_THROW(Read<std::int64_t>("9223372036854775808"), JsonError);
    EXPECT_EQ(Read<std::uint32_t>("4294967295"), 4294967295u);
    EXPECT_THROW(Read<std::uint32_t>("-1"), JsonError);
    // Written with a fraction but whole in value, so it passes as a whole number and must then
    // fail on range, one above the 32-bit maximum.
    EXPECT_THROW(Read<std::uint32_t>("4294967296.0"), JsonError);
    EXPECT_THROW(Read<std::int8_t>("128"), JsonError);
}

}  // namespace
}  // namespace engine::json
