/*
 * Checks the key-value store and the protection of secrets against a real folder, including killed
 * processes, damaged files and unusable paths. The fixture points the writable path at a temporary
 * folder, so settings and key file start out absent in each test. Most tests write, spoil a file
 * behind the engine's back, then read again and look at what is left on disk.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <future>
#include <thread>

#include "engine/base/Files.h"
#include "engine/services/KeyStorage.h"
#include "engine/services/KeyValueStore.h"
#include "tests/support/TempDir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

struct StorageTest : testing::Test {
    StorageTest() { files::setWritablePath(folder.path()); }
    ~StorageTest() override {
        // Closes the settings before the path is reset and before the folder, a member, is
        // destroyed after this body.
        closeSettings();
        files::setWritablePath("");
    }

    TempDir folder;
    // Is built from the folder and so has to be declared after it.
    fs::path file = folder.path() / "settings.db";
};

TEST_F(StorageTest, WritesSurviveAKill) {
    const auto writeAndDie = [] {
        settings().setString("it's; --", "名字");
        settings().setInt("speed", 1);
        settings().setInt("speed", -2);
        settings().setBool("gone", true);
        settings().remove("gone");
        // SIGKILL lets no destructor or exit handler run, so only what each call had already
        // written can be read afterwards. The death test runs this in a child process; the parent
        // then opens the same folder.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(writeAndDie(), testing::KilledBySignal(SIGKILL), "");

    EXPECT_EQ(settings().getString("it's; --"), "名字");
    EXPECT_EQ(settings().getInt("speed"), -2);
    EXPECT_FALSE(settings().getBool("gone"));
    // Text stored under a key does not pass for a number, so the fallback is returned.
    EXPECT_EQ(settings().getInt("it's; --", 7), 7);
    EXPECT_EQ(settings().getString("absent", "0"), "0");
}

TEST_F(StorageTest, ADamagedStoreIsSetAside) {
    // The temporary store is closed at the end of the statement, before the file's size is taken.
    KeyValueStore(file).setInt("old", 1);
    // Spoils the pages behind the first, so that the file still looks like a database.
    const auto size = fs::file_size(file);
    // Opening for reading and writing keeps the content, and the filler keeps the length. That
    // lets the first damaged copy be recognised below by its size, and the second by the 14 bytes
    // of its text.
    std::fstream(file, std::ios::in | std::ios::out).seekp(4096) << std::string(size - 4096, 'x');
    EXPECT_EQ(KeyValueStore(file).getInt("old"), 0);

    folder.write("settings.db", "not a database");
    KeyValueStore(file).setInt("new", 2);
    EXPECT_EQ(KeyValueStore(file).getInt("new"), 2);
    EXPECT_EQ(fs::file_size(folder.path() / "settings.db.damaged-1"), size);
    EXPECT_EQ(fs::file_size(folder.path() / "settings.db.damaged-2"), 14u);
}

TEST_F(StorageTest, WithoutAUsableFolderValuesLastForTheRun) {
    KeyValueStore store(folder.path() / "absent" / "settings.db");
    store.setInt("speed", 2);
    EXPECT_EQ(store.getInt("speed"), 2);
}

TEST_F(StorageTest, ASecretComesBackOnlyUnalteredAndWithItsKey) {
    const std::string text = keyStorage::protect("hunter22").value();
    // Protecting the same text twice gives different results, so equal secrets cannot be spotted
    // by comparing them.
    EXPECT_NE(keyStorage::protect("hunter22"), text);
    EXPECT_EQ(keyStorage::reveal(text), "hunter22");
    EXPECT_EQ(fs::status(folder.path() / "storage.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    std::string altered = text;
    // Picks a digit that differs from the last one, whatever that was, so the text is really
    // altered.
    altered.back() = altered.back() == '0' ? '1' : '0';
    for (const std::string& bad : {altered, text.substr(0, 20), std::string(100, 'z')}) {
        EXPECT_EQ(keyStorage::reveal(bad), std::nullopt);
    }

    folder.write("storage.key", "short");
    // A key file of the wrong length is replaced: new secrets work, but those made with the lost
    // key stay unreadable.
    EXPECT_EQ(keyStorage::reveal(keyStorage::protect("again").value()), "again");
    EXPECT_EQ(keyStorage::reveal(text), std::nullopt);
}

TEST_F(StorageTest, AKeyFileThatHoldsNoKeyIsNeitherWaitedForNorTrusted) {
    const fs::path keyFile = folder.path() / "storage.key";
    const std::string text = keyStorage::protect("hunter22").value();
    const std::string randomKey(32, '\x5a');  // as long as a key
    const std::function<void()> damages[] = {
        [&] { folder.write("storage.key", ""); },
        [&] { folder.write("storage.key", "cut short"); },
        [&] { folder.write("storage.key", randomKey); },
        [&] { folder.write("storage.key", randomKey + "and more"); },
        [&] { fs::create_directory(keyFile); },
        [&] { ASSERT_EQ(mkfifo(keyFile.c_str(), S_IRUSR | S_IWUSR), 0); },
    };
    for (size_t damage = 0; damage < std::size(damages); ++damage) {
        // An earlier round may have left a file, and a damage may make a directory or a pipe,
        // which needs the name to be free.
        fs::remove_all(keyFile);
        damages[damage]();
        // A pipe with no writer would block whoever opens it to read.
        using Answer = std::pair<std::optional<std::string>, std::optional<std::string>>;
        // The thread is detached and may still hang when the wait runs out and the test returns.
        // It therefore shares ownership of the promise and copies the text, instead of referring
        // to locals.
        const auto answer = std::make_shared<std::promise<Answer>>();
        auto answered = answer->get_future();
        std::thread([answer, text] {
            const auto old = keyStorage::reveal(text);
            const auto fresh = keyStorage::protect("again");
            answer->set_value({old, fresh ? keyStorage::reveal(*fresh) : std::nullopt});
        }).detach();
        ASSERT_EQ(answered.wait_for(std::chrono::seconds(30)), std::future_status::ready) << damage;
        const auto [old, fresh] = answered.get();
        EXPECT_EQ(old, std::nullopt) << damage;
        EXPECT_EQ(fresh, "again") << damage;
        // Whatever stood at the path, a directory and a pipe included, has been replaced by an
        // ordinary file.
        EXPECT_TRUE(fs::is_regular_file(keyFile)) << damage;
    }
}

}  // namespace
}  // namespace eng
