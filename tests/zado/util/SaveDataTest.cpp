/*
 * Drives the static SaveData calls over in-memory stores, over an SQLite file in a temporary
 * directory, and over fakes that throw or refuse. Backends are attached with setBackends, and
 * reset drops what SaveData holds, so each test controls what the next call can see. Several tests
 * write through SaveData and then read the store directly, or plant a raw value and read it
 * through SaveData; that fixes the store and key names as well as the values. The name list test
 * needs no backend, since it works on the static userNameList.
 */
#include "zado/util/SaveData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

#include "platform/store/MemoryStores.h"
#include "platform/store/SqliteStores.h"

namespace zado::util {
namespace {

using platform::Bytes;
using platform::StoreValue;

// A platform whose stores cannot be opened and whose protected storage is unavailable.
class BrokenStores final : public platform::LocalStores {
public:
    // Reads fail by exception, while set and remove fail by returning false. SaveData has to turn
    // both into its defaults without letting the exception reach its caller.
    std::optional<StoreValue> get(const std::string&, const std::string&) override {
        throw std::runtime_error("store locked");
    }
    bool set(const std::string&, const std::string&, const StoreValue&) override { return false; }
    bool remove(const std::string&, const std::string&) override { return false; }
    // Checking the result is not enough for a caller here: the exception has to be caught as well.
    bool clear(const std::string&) override { throw std::runtime_error("disk error"); }
    std::vector<std::string> keys(const std::string&) override { return {}; }
};

// Answers without throwing but keeps nothing: a save reports false and a load finds no entry. One
// test uses it to show that a refused password is not readable afterwards, another that a clear
// copy already stored survives the refusal.
class RefusingCredentials final : public platform::CredentialStore {
public:
    bool save(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> load(const std::string&) override { return std::nullopt; }
    bool erase(const std::string&) override { return false; }
};

// SaveData is static, so values and backends would otherwise carry over between tests. TearDown
// runs before the fixture's members are destroyed, so SaveData is reset while both stores still
// exist.
class SaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { SaveData::setBackends(stores, credentials); }
    void TearDown() override { SaveData::reset(); }

    // Every text value that the plain stores hold, to look for a password in the clear.
    std::vector<std::string> plainTexts() {
        // Walks ACCOUNT_STORE alone, and skips a value for which text() yields nothing.
        std::vector<std::string> texts;
        for (const std::string& key : stores.keys(SaveData::ACCOUNT_STORE)) {
            if (auto value = stores.get(SaveData::ACCOUNT_STORE, key); value && value->text()) {
                texts.push_back(*value->text());
            }
        }
        return texts;
    }

    // Held apart from the credentials so that a test can tell in which of the two a value landed.
    platform::MemoryStores stores;
    platform::MemoryCredentialStore credentials;
};

// Shared by the fresh, failing and detached cases, so a caller sees the same answers in all of
// them. The remember switch starts on and getBeiFeng starts as "0", not as an empty text; the
// versions, the catalogue and the resource are reported as absent.
void expectFirstStartDefaults() {
    EXPECT_TRUE(SaveData::getJiZhuMiMa());
    EXPECT_EQ(SaveData::getUserName(), "");
    EXPECT_EQ(SaveData::getPassword(), "");
    EXPECT_EQ(SaveData::getBeiFeng(), "0");
    EXPECT_FALSE(SaveData::getUpdateZadoGameResourceVersion());
    EXPECT_FALSE(SaveData::getCheckRenWuVersion());
    EXPECT_FALSE(SaveData::getRenWuLocalArr());
    EXPECT_FALSE(SaveData::getZadoGameResource("WuPin_prop1.png"));
}

TEST_F(SaveDataTest, AFirstStartGivesTheDefaults) {
    expectFirstStartDefaults();
}

TEST_F(SaveDataTest, ValuesComeBackFromTheirStoresAndKeys) {
    SaveData::saveUpdateZadoGameResourceVersion("17");
    SaveData::saveCheckRenWuVersion("3");
    SaveData::saveUserName("player");
    SaveData::saveBeiFeng("1");
    EXPECT_EQ(SaveData::getUpdateZadoGameResourceVersion(), "17");
    EXPECT_EQ(SaveData::getCheckRenWuVersion(), "3");
    EXPECT_EQ(SaveData::getUserName(), "player");
    EXPECT_EQ(SaveData::getBeiFeng(), "1");
    // The round trips above would still pass if a store or key were renamed, yet values saved
    // earlier would then be lost. These literal names catch that; note that the first store's key
    // differs from its name.
    EXPECT_EQ(stores.get("updateResourceVersion", "versionStr"), StoreValue("17"));
    EXPECT_EQ(stores.get("checkRenWuVersion", "checkRenWuVersion"), StoreValue("3"));
    EXPECT_EQ(stores.get("QuendaData", "userName"), StoreValue("player"));
    EXPECT_EQ(stores.get("beiFeng", "beiFeng"), StoreValue("1"));
}

TEST_F(SaveDataTest, TheBanMarkerOutlivesARestart) {
    SaveData::saveBeiFeng("1");
    // Dropping the state and attaching the same stores again plays the part of a restart, so the
    // "1" read below has to come from the store.
    SaveData::reset();
    SaveData::setBackends(stores, credentials);
    EXPECT_EQ(SaveData::getBeiFeng(), "1");
}

TEST_F(SaveDataTest, TheRememberSwitchIsOffOnlyForZero) {
    // Even an empty or unknown text counts as on, so a damaged value keeps the default behaviour.
    // The switch is stored as text, "0", and not as a number or a boolean.
    for (const char* text : {"1", "2", "", "yes"}) {
        SaveData::saveJiZhuMiMa(text);
        EXPECT_TRUE(SaveData::getJiZhuMiMa()) << text;
    }
    SaveData::saveJiZhuMiMa("0");
    EXPECT_FALSE(SaveData::getJiZhuMiMa());
    EXPECT_EQ(stores.get("QuendaData", "jiZhuMiMa"), StoreValue("0"));
}

TEST_F(SaveDataTest, ThePasswordLivesOnlyInTheCredentialStore) {
    SaveData::savePassword("secret");
    EXPECT_EQ(SaveData::getPassword(), "secret");
    // The credential entry is named by the account store and the key, joined with a slash.
    EXPECT_EQ(credentials.load("QuendaData/pwd"), "secret");
    for (const std::string& text : plainTexts()) {
        // Searches inside each text instead of comparing it whole, so a password embedded in a
        // longer value would be noticed too.
        EXPECT_EQ(text.find("secret"), std::string::npos);
    }
    // An empty password erases the entry: load finds nothing afterwards, while getPassword still
    // answers with an empty text.
    SaveData::savePassword("");
    EXPECT_EQ(SaveData::getPassword(), "");
    EXPECT_FALSE(credentials.load("QuendaData/pwd"));
}

TEST_F(SaveDataTest, ALegacyClearPasswordMovesOnFirstRead) {
    stores.set("QuendaData", "pwd", StoreValue("old"));
    // The first read performs the move: it returns the old text, fills the credential store and
    // removes the clear copy. The repeated read at the end has only the credential store left to
    // answer from.
    EXPECT_EQ(SaveData::getPassword(), "old");
    EXPECT_FALSE(stores.get("QuendaData", "pwd"));
    EXPECT_EQ(credentials.load("QuendaData/pwd"), "old");
    EXPECT_EQ(SaveData::getPassword(), "old");
}

TEST_F(SaveDataTest, SavingAPasswordRemovesALegacyClearCopy) {
    stores.set("QuendaData", "pwd", StoreValue("old"));
    // No read comes first, so the save itself has to remove the clear copy. Were it left behind,
    // the old password would stay readable in the plain store.
    SaveData::savePassword("new");
    EXPECT_FALSE(stores.get("QuendaData", "pwd"));
    EXPECT_EQ(SaveData::getPassword(), "new");
}

TEST_F(SaveDataTest, TheCatalogueComesBackEqual) {
    // Empty lists at the middle and innermost levels, a fraction and a negative number all have to
    // survive, with the nesting unchanged.
    SaveData::RenWuLocalArr catalogue = {{{1, 2.5, -3}, {}}, {}, {{0}, {7, 8}}};
    SaveData::saveRenWuLocalArr(catalogue);
    EXPECT_EQ(SaveData::getRenWuLocalArr(), catalogue);
}

TEST_F(SaveDataTest, ACatalogueOfAnotherShapeReadsAsAbsent) {
    // Each value breaks the three-level shape at another depth: here a text where a middle list
    // belongs, next a number where an innermost list belongs, and last no list at all.
    stores.set("renWuLocalArr", "renWuLocalArr", StoreValue(StoreValue::List{StoreValue("x")}));
    EXPECT_FALSE(SaveData::getRenWuLocalArr());
    stores.set("renWuLocalArr", "renWuLocalArr",
               StoreValue(StoreValue::List{StoreValue(StoreValue::List{StoreValue(1.0)})}));
    EXPECT_FALSE(SaveData::getRenWuLocalArr());
    stores.set("renWuLocalArr", "renWuLocalArr", StoreValue("text"));
    EXPECT_FALSE(SaveData::getRenWuLocalArr());
}

TEST_F(SaveDataTest, EachResourceHasItsOwnStore) {
    Bytes picture = {0x89, 'P', 'N', 'G'};
    SaveData::saveZadoGameResource("WuPin_prop1.png", picture);
    // The dots and the slash belong to the name and are not resolved as a path; the same spelling
    // finds the resource again.
    SaveData::saveZadoGameResource("../RenWuBImg_-2.png", {1});
    EXPECT_EQ(SaveData::getZadoGameResource("WuPin_prop1.png"), picture);
    EXPECT_EQ(SaveData::getZadoGameResource("../RenWuBImg_-2.png"), Bytes{1});
    SaveData::clearZadoGameResource("WuPin_prop1.png");
    // Clearing a name without a resource is harmless and leaves the other resources alone.
    SaveData::clearZadoGameResource("never stored");
    EXPECT_FALSE(SaveData::getZadoGameResource("WuPin_prop1.png"));
    EXPECT_EQ(SaveData::getZadoGameResource("../RenWuBImg_-2.png"), Bytes{1});
}

TEST_F(SaveDataTest, AResourceNamedLikeTheAccountStoreIsJustAName) {
    SaveData::saveUserName("player");
    // If the leading slash were dropped on the way to the store, the clear below would empty the
    // account store and take the user name with it.
    SaveData::saveZadoGameResource("/QuendaData", {1});
    SaveData::clearZadoGameResource("/QuendaData");
    EXPECT_EQ(SaveData::getUserName(), "player");
}

// The same operations over the database that a real start uses, in a fresh data directory.
class SaveDataOnDiskTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs apart and the test name keeps the tests of one run
        // apart. The removal that follows clears leftovers under the same name, and a missing
        // directory is no error for it.
        directory = std::filesystem::temp_directory_path() /
                    ("zado-savedata-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    void TearDown() override {
        SaveData::reset();
        std::filesystem::remove_all(directory);
    }
    std::filesystem::path database() const { return directory / "stores.db"; }

    std::filesystem::path directory;
    // Must stay declared before loop, which is built from it: members are constructed in this
    // order and destroyed in reverse.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::MemoryCredentialStore credentials;
};

TEST_F(SaveDataOnDiskTest, AFreshDataDirectoryGivesTheDefaults) {
    platform::SqliteStores stores(loop, database());
    SaveData::setBackends(stores, credentials);
    expectFirstStartDefaults();
}

TEST_F(SaveDataOnDiskTest, ValuesOutliveARestart) {
    SaveData::RenWuLocalArr catalogue = {{{1, 0.5}, {2}}, {}};
    {
        // The first database object ends with this block, so the second one reads what reached the
        // file. The credentials outlive both, as protected storage would.
        platform::SqliteStores stores(loop, database());
        SaveData::setBackends(stores, credentials);
        SaveData::saveBeiFeng("1");
        SaveData::saveRenWuLocalArr(catalogue);
        stores.set("QuendaData", "pwd", StoreValue("old"));
        EXPECT_EQ(SaveData::getPassword(), "old");
        // Resets SaveData before the block destroys the stores it was given.
        SaveData::reset();
    }
    platform::SqliteStores stores(loop, database());
    SaveData::setBackends(stores, credentials);
    EXPECT_EQ(SaveData::getBeiFeng(), "1");
    EXPECT_EQ(SaveData::getRenWuLocalArr(), catalogue);
    // Checks that the removal made by the move was written to the file too, not just the values
    // that were saved.
    EXPECT_FALSE(stores.get("QuendaData", "pwd")) << "the moved password is gone from the file";
    EXPECT_EQ(SaveData::getPassword(), "old");
}

// No call here may throw, and the closing check shows that neither the refused user name nor the
// refused password is served from memory.
TEST(SaveDataFailureTest, FailingBackendsGiveDefaultsAndKeepThePasswordOutOfTheClear) {
    BrokenStores stores;
    RefusingCredentials credentials;
    SaveData::setBackends(stores, credentials);
    SaveData::saveUserName("player");
    SaveData::savePassword("secret");
    SaveData::saveRenWuLocalArr({{{1}}});
    SaveData::clearZadoGameResource("WuPin_prop1.png");
    expectFirstStartDefaults();
    SaveData::reset();
}

TEST(SaveDataFailureTest, WithoutBackendsEveryReadGivesItsDefault) {
    // Detaches whatever an earlier test may have left. The two saves that follow have nowhere to
    // go and must be dropped quietly.
    SaveData::reset();
    SaveData::saveUserName("player");
    SaveData::savePassword("secret");
    expectFirstStartDefaults();
}

TEST(SaveDataFailureTest, ALegacyPasswordStaysWhenTheCredentialStoreRefusesIt) {
    platform::MemoryStores stores;
    RefusingCredentials credentials;
    stores.set("QuendaData", "pwd", StoreValue("old"));
    SaveData::setBackends(stores, credentials);
    // The refused password is not handed out, but its clear copy is kept: removing it now would
    // destroy the only copy.
    EXPECT_EQ(SaveData::getPassword(), "");
    EXPECT_EQ(stores.get("QuendaData", "pwd"), StoreValue("old"));
    SaveData::reset();
}

// One lookup: a comma-separated list as userNameList holds it, the typed name, and whether it
// should be found.
struct NameCase {
    const char* list;
    const char* name;
    bool found;
};

TEST(SaveDataNameListTest, TypedNamesAreComparedWhole) {
    // A plain substring search would wrongly accept "Ali", the comma and "ce,B", all of which
    // occur inside "Alice,Bob". An empty name is not found even in a filled list.
    const NameCase cases[] = {
        {"A,B,C", "B", true},      {"A,B,C", "A", true},
        {"A,B,C", "C", true},      {"Alice,Bob", "Ali", false},
        {"Alice,Bob", ",", false}, {"Alice,Bob", "ce,B", false},
        {"", "A", false},          {"A,B", "", false},
        {"Bob", "Bob", true},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " / " + c.name);
        SaveData::userNameList = c.list;
        EXPECT_EQ(SaveData::userNameListHas(c.name), c.found);
    }
    // The list is static as well, and reset has to empty it along with the rest.
    SaveData::reset();
    EXPECT_EQ(SaveData::userNameList, "");
}

}  // namespace
}  // namespace zado::util
