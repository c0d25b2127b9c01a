/*
 * Reads a small inline document through ContentFile by dotted path and through ContentNode by
 * field, and checks both what is refused and what is accepted. The refusal table pairs a read with
 * the exact message it must throw, often giving the same field once by path and once by node. The
 * sample holds a value for each kind of fault, so an edit to it can touch several cases.
 */
#include "game/content/ContentFile.h"
#include "game/content/ContentNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

const ContentFile& Sample() {
    // Static, so it is parsed once and outlives the nodes the tests make from it.
    static const ContentFile file("sample.json", nlohmann::json::parse(R"({
        "speed": 2.5, "count": 3, "on": true, "empty": "", "title": "Harrowfield",
        "walker": {"runSpeed": -1, "health": 1.5, "tag": 4, "flag": "yes", "empty": ""},
        "points": [[1, 2, 3], [1, 2]], "far": [1e300, 0, 0], "big": 18446744073709551615, "tiny": 1e-300
    })"));
    return file;
}

ContentNode Walker() { return ContentNode(Sample(), "walker"); }

// A field of the file, read by a dotted path, and the same field read through its node must be
// refused with one message: the checks are shared, and so must be the way the field is named.
TEST(ContentFile, AFaultNamesTheFileAndTheFullPathWhicheverWayItIsRead) {
    // Two figures are chosen for what a float does with them: 1e300 is past its largest value,
    // about 3.4e38, and 1e-300 is below its smallest, so a check made only on the double would let
    // through an infinity or a zero. The big number is 2^64 - 1. Positive is called without a
    // maximum here, and its messages show the range it then applies, 1e-06 to 10000.
    struct {
        const char* what;
        std::function<void()> read;
        const char* message;
    } cases[] = {
        {"number out of range", [] { Sample().Number("speed", 0.0, 2.0); }, "speed must be between 0 and 2 (got 2.5)"},
        {"positive by path", [] { Sample().Positive("walker.runSpeed"); }, "walker.runSpeed must be between 1e-06 and 10000 (got -1)"},
        {"positive by node", [] { Walker().Positive("runSpeed"); }, "walker.runSpeed must be between 1e-06 and 10000 (got -1)"},
        {"fraction for a whole number by path", [] { Sample().Integer("walker.health", 0, 10); }, "walker.health must be a whole number"},
        {"fraction for a whole number by node", [] { Walker().Integer("health", 0, 10); }, "walker.health must be a whole number"},
        {"whole number out of range", [] { Sample().Integer("count", 5, 9); }, "count must be between 5 and 9 (got 3)"},
        // Read as signed, this one would wrap to -1 and pass a range that starts below it.
        {"whole number past 64 bits", [] { Sample().Integer("big", -5, 9); }, "big must be between -5 and 9 (got 18446744073709551615)"},
        {"size that a float holds as 0", [] { Sample().Positive("tiny"); }, "tiny must be between 1e-06 and 10000 (got 1e-300)"},
        {"point a float holds as infinity", [] { ContentNode(Sample(), "far").AsVec3(); }, "far must be a list of 3 numbers from -10000 to 10000"},
        {"list longer than allowed", [] { ContentNode(Sample(), "points").Items(0, 1); }, "points must hold at most 1 entries (got 2)"},
        {"text for a flag", [] { Sample().Bool("walker.flag"); }, "walker.flag must be true or false"},
        {"number for a text by path", [] { Sample().Text("walker.tag"); }, "walker.tag must be a text"},
        {"number for a text by node", [] { Walker().Text("tag"); }, "walker.tag must be a text"},
        {"empty text by path", [] { Sample().Text("walker.empty"); }, "walker.empty must not be empty"},
        {"empty text by node", [] { Walker().Text("empty"); }, "walker.empty must not be empty"},
        {"missing by path", [] { Sample().Number("walker.pace", 0.0, 1.0); }, "walker.pace is missing"},
        {"missing by node", [] { Walker().Number("pace", 0.0, 1.0); }, "walker.pace is missing"},
        {"path through a number", [] { Sample().Number("speed.x", 0.0, 1.0); }, "speed.x is missing"},
        {"short point in a list", [] { ContentNode(Sample(), "points").Items()[1].AsVec3(); }, "points[1] must be a list of 3 numbers from -10000 to 10000"},
        {"number for a colour", [] { Walker().Color("tag"); }, "walker.tag must be a list of 3 or 4 numbers from -10000 to 10000"},
    };
    for (const auto& c : cases) {
        try {
            c.read();
            // Reached only when the read did not throw. An exception of another type is not caught
            // below and fails the test as a whole.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ContentError& e) {
            // The whole message is compared, with the file's name in front, so rewording a refusal
            // means changing this table too.
            EXPECT_EQ(e.what(), std::string("content/sample.json: ") + c.message) << c.what;
        }
    }
}

TEST(ContentFile, AcceptedValuesReadAsWritten) {
    EXPECT_EQ(Sample().Number("speed", 2.5, 2.5), 2.5) << "the bounds are inclusive";
    // The second argument is the upper limit; 1.5 against a limit of 1.5 passes, so this bound is
    // inclusive as well.
    EXPECT_EQ(Sample().Positive("walker.health", 1.5), 1.5);
    EXPECT_EQ(Sample().Integer("count", 3, 3), 3);
    EXPECT_TRUE(Sample().Bool("on"));
    EXPECT_EQ(Sample().Text("title"), "Harrowfield");
    // The flag admits an empty text, which is refused without it, as the table above shows for
    // walker.empty.
    EXPECT_EQ(Sample().Text("empty", true), "");
    EXPECT_EQ(ContentNode(Sample(), "points").Items()[0].AsVec3(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_TRUE(Sample().Has("walker.tag"));
    // Asking for a field beneath a number answers false, where reading such a path throws.
    EXPECT_FALSE(Sample().Has("walker.tag.x"));
}

}  // namespace
