/*
 * Checks three things that need neither loop nor network: how a pet string becomes a look, which
 * values the tables give for pet, motion and colour ids, and how resource files are addressed and
 * named. The pet strings go through one parameterised test that reads the parsed look through its
 * getters, so a row states the expected result of a whole string.
 */
#include <gtest/gtest.h>

#include <string>

#include "killpetfigure/Constant.h"
#include "killpetfigure/PetResFile.h"
#include "killpetfigure/XingXiangEntity.h"

namespace killpetfigure {
namespace {

// One pet string and what the getters must return for it. An absent part reads as an empty string,
// number 0 and colour -1. Text that is no number also gives 0 and -1, as "HairAcss_x_y" shows,
// while the raw text is kept.
struct PetStringCase {
    std::string petString;
    std::string bodyStr;
    int petId;
    int bodyColor;
    std::string hair;
    int hairNumber;
    int hairColor;
    std::string face;
    std::string feature;
    int featureColor;
};

class PetString : public ::testing::TestWithParam<PetStringCase> {};

TEST_P(PetString, ReadsIntoTheLookAsItsReadersSay) {
    const PetStringCase& wanted = GetParam();
    const XingXiangEntity look = XingXiangEntity::fromPetString(wanted.petString);
    EXPECT_EQ(look.getBodyStr(), wanted.bodyStr);
    EXPECT_EQ(look.getItemNumberByType("Body"), wanted.petId);
    EXPECT_EQ(look.getItemColorIdByType("Body"), wanted.bodyColor);
    EXPECT_EQ(look.getHairAcssStr(), wanted.hair);
    EXPECT_EQ(look.getItemNumberByType("HairAcss"), wanted.hairNumber);
    EXPECT_EQ(look.getItemColorIdByType("HairAcss"), wanted.hairColor);
    EXPECT_EQ(look.getFaceAcssStr(), wanted.face);
    EXPECT_EQ(look.getFaceCharStr(), wanted.feature);
    EXPECT_EQ(look.getItemColorIdByType("FaceChar"), wanted.featureColor);
}

// The text before the first colon is the pet, and the parts after it are split at commas. In
// "7:HairAcss_3_1,HairAcss_4_2" the later hair replaces the earlier, leaving "4_2", number 4 and
// colour 2. Empty parts, the unknown type Hat and the lower-case hairacss are skipped, and a
// second colon ends the list. Colour 0 reads as -1, though "3_0" stays in the string.
INSTANTIATE_TEST_SUITE_P(
    Cases, PetString,
    ::testing::Values(
        PetStringCase{"7", "7", 7, -1, "", 0, -1, "", "", -1},
        PetStringCase{"7:", "7", 7, -1, "", 0, -1, "", "", -1},
        PetStringCase{"7:Body_45", "7_45", 7, 45, "", 0, -1, "", "", -1},
        PetStringCase{"7:Body_2_45", "7_2_45", 7, 2, "", 0, -1, "", "", -1},
        PetStringCase{"7:HairAcss_3", "7", 7, -1, "3", 3, -1, "", "", -1},
        PetStringCase{"7:HairAcss_3_0", "7", 7, -1, "3_0", 3, -1, "", "", -1},
        PetStringCase{"7:HairAcss_3_1,HairAcss_4_2", "7", 7, -1, "4_2", 4, 2, "", "", -1},
        PetStringCase{"7:,,FaceChar_2_5", "7", 7, -1, "", 0, -1, "", "2_5", 5},
        PetStringCase{"7:Hat_3_2", "7", 7, -1, "", 0, -1, "", "", -1},
        PetStringCase{"7:hairacss_3_2", "7", 7, -1, "", 0, -1, "", "", -1},
        PetStringCase{"7:FaceAcss_5_111", "7", 7, -1, "", 0, -1, "5_111", "", -1},
        PetStringCase{"7:HairAcss_3_12,Body_45", "7_45", 7, 45, "3_12", 3, 12, "", "", -1},
        PetStringCase{"7:HairAcss_x_y", "7", 7, -1, "x_y", 0, -1, "", "", -1},
        PetStringCase{"7:HairAcss_3_1:FaceAcss_2", "7", 7, -1, "3_1", 3, 1, "", "", -1},
        PetStringCase{"abc:Body_4", "abc_4", 0, 4, "", 0, -1, "", "", -1},
        PetStringCase{"0", "0", 0, -1, "", 0, -1, "", "", -1}));

TEST(PetTables, PetsTakeTheirFigureTypeInTheRepeatingOrderAndUnknownIdsNone) {
    // The pairs fit a cycle of four, 1 1 2 3: pet 21 opens the sixth round and gets 1, pet 24
    // closes it and gets 3. Pet 25 is already outside and gets 0, like 0 and -3.
    const std::vector<std::pair<int, int>> wanted{{1, 1},  {2, 1},  {3, 2},  {4, 3},
                                                  {7, 2},  {12, 3}, {21, 1}, {24, 3},
                                                  {25, 0}, {0, 0},  {-3, 0}};
    for (const auto& [petId, figuretype] : wanted) {
        EXPECT_EQ(Constant::getFigureTypeByPetId(petId), figuretype) << "pet " << petId;
    }
    EXPECT_TRUE(Constant::isStaticMotion(0));
    EXPECT_FALSE(Constant::isStaticMotion(1));
    EXPECT_TRUE(Constant::isFloopMotion(1));
    EXPECT_TRUE(Constant::isFloopMotion(2));
    EXPECT_FALSE(Constant::isFloopMotion(10));
}

TEST(PetTables, ColourIdsOneToOneHundredTenPickTheirColourAndOthersNone) {
    EXPECT_EQ(Constant::colorOf(1), 0x780000u);
    EXPECT_EQ(Constant::colorOf(46), 0x8BD100u);
    EXPECT_EQ(Constant::colorOf(60), 0xCCFFF9u);
    EXPECT_EQ(Constant::colorOf(101), 0x262626u);
    EXPECT_EQ(Constant::colorOf(110), 0xFFFFFFu);
    // 1 and 110 are the outermost ids with a colour, so 0 and 111 test the step just past each
    // end.
    EXPECT_FALSE(Constant::colorOf(0));
    EXPECT_FALSE(Constant::colorOf(-1));
    EXPECT_FALSE(Constant::colorOf(111));
}

TEST(PetResFile, NamesEachFileByItsFolderAndNumbers) {
    EXPECT_EQ(PetResFile::motion(1, 2, 2),
              (PetResFile{"/web/resources/images/ZadoPetFigureRes/mc/figure/2_2.zanim",
                          "figure_2_2.zanim"}));
    EXPECT_EQ(PetResFile::motion(0, 3, 1),
              (PetResFile{"/web/resources/images/ZadoPetFigureRes/mc/portrait/3_1.zanim",
                          "portrait_3_1.zanim"}));
    // Rockets share the Body folder with the bodies, and the Rocket_ prefix keeps rocket 10 apart
    // from body 10 in the folder and in the stored name.
    EXPECT_EQ(PetResFile::rocket(10),
              (PetResFile{"/web/resources/images/ZadoPetFigureRes/res/Body/Rocket_10.zanim",
                          "Body_Rocket_10.zanim"}));
    EXPECT_EQ(
        PetResFile::body(7),
        (PetResFile{"/web/resources/images/ZadoPetFigureRes/res/Body/7.zanim", "Body_7.zanim"}));
    EXPECT_EQ(PetResFile::accessory("FaceChar", 12),
              (PetResFile{"/web/resources/images/ZadoPetFigureRes/res/FaceChar/12.zanim",
                          "FaceChar_12.zanim"}));
}

}  // namespace
}  // namespace killpetfigure
