/*
 * Tests the credential store against a real Secret Service and against none. The fixture starts a
 * D-Bus daemon and a keyring daemon of its own and points the environment at them, so the store
 * under test finds them as it would find the user's. The steps of SetUp() depend on each other:
 * home directory, bus, bus address, keyring, then a wait until the service name is taken.
 */
#include "platform/store/SecretServiceCredentialStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "../files/TempDirectory.h"
#include "../net/ChildProcess.h"
#include "platform/store/SqliteStores.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        // The old value is copied before setenv() runs, which may invalidate the pointer from
        // getenv().
        if (const char* old = std::getenv(name)) {
            saved_ = old;
        }
        ::setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not left behind as an empty one.
    ~ScopedEnvironment() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }
    // A copy would restore the variable a second time, perhaps over a newer value.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // The pointer is kept, not the text, so the name must outlive the object; the callers pass
    // literals.
    const char* name_;
    std::optional<std::string> saved_;
};

bool fileContains(const std::filesystem::path& path, const std::string& needle) {
    return readText(path).find(needle) != std::string::npos;
}

// A private D-Bus session with an unlocked GNOME Keyring in a temporary home, both ended
// with the fixture, so the test neither needs nor touches the user's keyring.
class SecretServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ChildProcess::available("dbus-daemon") ||
            !ChildProcess::available("gnome-keyring-daemon")) {
            GTEST_SKIP() << "dbus-daemon or gnome-keyring-daemon is missing: no Secret Service "
                            "to test against (the in-memory credential store is tested alone)";
        }
        // Set before the daemons start, because child processes inherit the environment, and the
        // keyring then keeps its files in the temporary home.
        home_ = std::make_unique<ScopedEnvironment>("HOME", temp.path().string());
        bus = std::make_unique<ChildProcess>(std::vector<std::string>{
            "dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"});
        // The daemon was told to print its address to descriptor 1, its standard output; clients
        // need it to find this bus.
        const std::string address = bus->readLine();
        ASSERT_FALSE(address.empty()) << "the private D-Bus session did not start";
        // This must come before the keyring starts, or the keyring would look for another session
        // bus.
        busAddress_ = std::make_unique<ScopedEnvironment>("DBUS_SESSION_BUS_ADDRESS", address);
        keyring = std::make_unique<ChildProcess>(
            std::vector<std::string>{"gnome-keyring-daemon", "--foreground", "--unlock",
                                     "--components=secrets"},
            "test-keyring-password");
        ASSERT_TRUE(waitForSecretService()) << "the keyring never took the Secret Service name";
    }

    // Asks the bus up to 100 times with pauses of 50 ms, so it gives up after about 5 seconds plus
    // the time of the queries.
    bool waitForSecretService() {
        for (int i = 0; i < 100; ++i) {
            ChildProcess query({"dbus-send", "--session", "--print-reply",
                                "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus.NameHasOwner",
                                "string:org.freedesktop.secrets"});
            // dbus-send prints a header line and then the boolean, so the answer is in the second
            // line.
            std::string reply = query.readLine() + query.readLine();
            if (reply.find("true") != std::string::npos) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Members are destroyed in reverse order: the keyring goes before the bus it uses, and the
    // directory goes last, after the processes that work in it.
    TempDirectory temp;
    std::unique_ptr<ScopedEnvironment> home_;
    std::unique_ptr<ChildProcess> bus;
    std::unique_ptr<ScopedEnvironment> busAddress_;
    std::unique_ptr<ChildProcess> keyring;
};

TEST_F(SecretServiceTest, PasswordRoundTripsAndNeverReachesTheDataDirectory) {
    const auto dataDirectory = temp / "data" / "zado";
    ManualClock clock;
    EventLoop loop(clock);
    SqliteStores stores(loop, dataDirectory / "stores.db");
    SecretServiceCredentialStore credentials("zado");
    // Quotes and non-ASCII characters show that the password is kept exactly.
    const std::string password = "s3cret-密码-\"quoted\"";

    ASSERT_TRUE(stores.set("QuendaData", "userName", "player"));
    ASSERT_TRUE(credentials.save("QuendaData", password));
    EXPECT_EQ(credentials.load("QuendaData"), password);
    ASSERT_TRUE(credentials.save("QuendaData", "second"));
    EXPECT_EQ(credentials.load("QuendaData"), "second");
    EXPECT_FALSE(credentials.load("another account"));
    // The application name is part of the lookup: another application does not find the same
    // account.
    EXPECT_FALSE(SecretServiceCredentialStore("other application").load("QuendaData"));

    // The password is saved again because "second" had replaced it, and the search below should
    // look for the one in use.
    ASSERT_TRUE(credentials.save("QuendaData", password));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDirectory)) {
        if (entry.is_regular_file()) {
            EXPECT_FALSE(fileContains(entry.path(), password)) << entry.path();
            // The plain ASCII start is searched for as well, since an escaped or re-encoded form
            // of the whole password would escape the first check.
            EXPECT_FALSE(fileContains(entry.path(), "s3cret")) << entry.path();
        }
    }
    EXPECT_TRUE(credentials.erase("QuendaData"));
    EXPECT_FALSE(credentials.load("QuendaData"));
    EXPECT_TRUE(credentials.erase("QuendaData")) << "erasing nothing is no failure";
}

TEST(SecretServiceUnavailableTest, WithoutASecretServiceNothingIsRemembered) {
    TempDirectory temp;
    ScopedEnvironment home("HOME", temp.path().string());
    // The address names a socket that does not exist, so connecting to the bus fails.
    ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (temp / "no-bus").string());
    ScopedEnvironment noDisplay("DISPLAY", "");
    SecretServiceCredentialStore credentials("zado");
    EXPECT_FALSE(credentials.save("QuendaData", "s3cret"));
    EXPECT_FALSE(credentials.load("QuendaData"));
    // Without a service erasing reports failure, unlike erasing a missing entry when there is one.
    EXPECT_FALSE(credentials.erase("QuendaData"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
        // Directories are sorted out first, so fileContains() is given regular files. The
        // temporary home is searched because a store that fell back to a file might write there.
        EXPECT_FALSE(entry.is_regular_file() && fileContains(entry.path(), "s3cret"))
            << entry.path();
    }
}

}  // namespace
