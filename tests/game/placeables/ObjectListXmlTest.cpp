/*
 * Checks the XML text that stores placed objects, in both directions and without a running game.
 * One test writes two records and reads them back, one pins the rounding that keeps the numbers
 * short, and one feeds the reader a table of good and bad documents. The reader answers through
 * its return value, a list and an error text, and a refused document must leave the caller's list
 * as it was.
 */
#include "game/placeables/InteractibleObjectsData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds little-endian UTF-16 by hand: the mark FF FE, then each character's byte followed by a
// zero byte, so "A" becomes 41 00. This holds for ASCII input only, since a multi-byte character
// would be split into several units.
std::string Utf16Le(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

const char* kTwoBarrels =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<ArrayOfInteractibleObjectsData xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
    "<InteractibleObjectsData><typeInteractible>woodBarrel</typeInteractible><posX>1.5</posX><posY>0</posY>"
    "<posZ>-2.25</posZ><rotX>0</rotX><rotY>0.707</rotY><rotZ>0</rotZ><rotW>0.707</rotW></InteractibleObjectsData>"
    "<InteractibleObjectsData><typeInteractible>rocket</typeInteractible><posX>0</posX><posY>0</posY><posZ>0</posZ>"
    "<rotX>0</rotX><rotY>0</rotY><rotZ>0</rotZ><rotW>1</rotW></InteractibleObjectsData>"
    "</ArrayOfInteractibleObjectsData>";

}  // namespace

TEST(ObjectListXml, WhatIsWrittenReadsBackTheSameToTheThirdDecimal) {
    InteractibleObjectsData a;
    a.typeInteractible = "metalBarrel";
    a.posX = InteractibleObjectsData::Round3(12.34567f);
    a.posY = 0.f;
    a.posZ = InteractibleObjectsData::Round3(-0.1f);
    a.rotY = InteractibleObjectsData::Round3(0.38268343f);
    a.rotW = InteractibleObjectsData::Round3(0.92387953f);
    // The same record goes in twice and the field checks after reading look at the second one, so
    // a reader that stops after the first is caught.
    const std::string text = WriteObjectList({a, a});
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-16\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""), std::string::npos);
    EXPECT_NE(text.find("xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""), std::string::npos);
    EXPECT_NE(text.find("<posX>12.346</posX>"), std::string::npos) << "the shortest text of the float";
    EXPECT_NE(text.find("<posZ>-0.1</posZ>"), std::string::npos);

    std::vector<InteractibleObjectsData> back;
    std::string error;
    ASSERT_TRUE(ReadObjectList(text, back, error)) << error;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].typeInteractible, "metalBarrel");
    // Exact comparison works because the written text parses back to the same float: 12.34567 is
    // rounded to 12.346 before writing, and "12.346" gives that float again.
    EXPECT_EQ(back[1].posX, 12.346f);
    EXPECT_EQ(back[1].posZ, -0.1f);
    EXPECT_EQ(back[1].rotY, 0.383f);
    EXPECT_EQ(back[1].rotW, 0.924f);
}

TEST(ObjectListXml, RoundingKeepsThreeDecimalsAndSendsHalvesToTheEvenDigit) {
    // The first three inputs are exact in binary, so they are true halves: 0.0625 is 62.5
    // thousandths and goes to the even 62, 0.1875 is 187.5 and goes to the even 188. Rounding
    // halves away from zero would give 0.063 for the first.
    const struct {
        float in, out;
    } cases[] = {{0.0625f, 0.062f}, {0.1875f, 0.188f}, {-0.0625f, -0.062f}, {2.0004f, 2.f}, {-7.12351f, -7.124f}, {0.f, 0.f}};
    for (const auto& c : cases) EXPECT_EQ(InteractibleObjectsData::Round3(c.in), c.out) << c.in;
}

TEST(ObjectListXml, ReadsAnyAttributeOrderWhitespaceAndEncodingAndRefusesWhatIsNotAList) {
    const std::string spaced =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\r\n<ArrayOfInteractibleObjectsData\n   "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"   xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" >\n"
        "  <InteractibleObjectsData>\n    <typeInteractible> hay </typeInteractible>\n    <posX> 3 </posX>\n"
        "    <posY>0</posY> <posZ>4.5</posZ>\n <rotX>0</rotX><rotY>0</rotY><rotZ>0</rotZ><rotW>1</rotW>\n"
        "  </InteractibleObjectsData>\n</ArrayOfInteractibleObjectsData>\n";
    // 180 characters reach past the root's opening tag and end inside the opening tag of the first
    // record, so the root is right and only the missing rest makes the read fail.
    const std::string truncated = std::string(kTwoBarrels).substr(0, 180);
    const struct {
        const char* name;
        std::string text;
        bool reads;
        std::size_t records;
        const char* first;
    } cases[] = {
        {"namespaces in the other order", kTwoBarrels, true, 2, "woodBarrel"},
        {"spaces, tabs and line breaks", spaced, true, 1, "hay"},
        {"real UTF-16 with its byte order mark", Utf16Le(kTwoBarrels), true, 2, "woodBarrel"},
        {"an empty list", "<?xml version=\"1.0\" encoding=\"utf-16\"?><ArrayOfInteractibleObjectsData />", true, 0, ""},
        {"cut off in the middle", truncated, false, 0, ""},
        {"another root", "<List><InteractibleObjectsData/></List>", false, 0, ""},
        {"a field that is no number",
         "<ArrayOfInteractibleObjectsData><InteractibleObjectsData><typeInteractible>hay</typeInteractible><posX>three</posX>"
         "</InteractibleObjectsData></ArrayOfInteractibleObjectsData>",
         false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list starts with one blank record. A refused read must leave it, while a good read
        // must replace it, so the empty list has to give 0 and not 1.
        std::vector<InteractibleObjectsData> out{InteractibleObjectsData{}};
        std::string error;
        EXPECT_EQ(ReadObjectList(c.text, out, error), c.reads);
        if (!c.reads) {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(out.size(), 1u) << "a failed read leaves the list it was given";
            continue;
        }
        ASSERT_EQ(out.size(), c.records);
        if (c.records) {
            EXPECT_EQ(out[0].typeInteractible, c.first);
        }
    }
    std::vector<InteractibleObjectsData> two;
    std::string error;
    ASSERT_TRUE(ReadObjectList(kTwoBarrels, two, error));
    EXPECT_EQ(two[0].GetPosition(), glm::vec3(1.5f, 0.f, -2.25f));
    EXPECT_EQ(two[1].typeInteractible, "rocket") << "an unknown kind is read; the load skips it";
}
