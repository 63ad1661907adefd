/*
 * Checks what the device layer keeps on disk: settings, atomically written files and encrypted
 * credentials, along with the refusal of unsuitable addresses. The tests work in temporary folders
 * and mostly reopen a store on the same path, so that they see what a next launch would find.
 * Failures are provoked by real obstacles, such as a directory in the way, a size limit or a
 * damaged file, and the old content is expected to survive a failed write.
 */
#include "platform/device/CredentialStore.h"
#include "platform/device/Crypto.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/Files.h"
#include "platform/device/SettingsStore.h"
#include "support/platform/EngineTest.h"
#include "support/platform/FileSizeLimit.h"
#include "support/platform/TemporaryFolder.h"

namespace Platform::Testing {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

TEST(SettingsStoreTest, EachChangeIsOnDiskAtOnceAndKeepsItsKind) {
    const TemporaryFolder folder;
    FileSettingsStore store(folder / "settings.json");
    store.Set("text", "5");
    store.Set("int", 5);
    store.Set("float", 5.f);
    store.Set("gone", 1);
    store.Delete("gone");

    // The first store is still open, so what this one finds was written by the calls above and not
    // by a destructor.
    const FileSettingsStore nextLaunch(folder / "settings.json");
    // The text "5", the int 5 and the float 5 must come back as three different kinds, not merely
    // as equal values.
    EXPECT_EQ(nextLaunch.Find("text"), Setting("5"));
    EXPECT_EQ(nextLaunch.Find("int"), Setting(5));
    EXPECT_EQ(nextLaunch.Find("float"), Setting(5.f));
    EXPECT_FALSE(nextLaunch.Find("gone"));

    store.DeleteAll();
    EXPECT_FALSE(FileSettingsStore(folder / "settings.json").Find("text"));
}

TEST(SettingsStoreTest, AFailedWriteChangesNothing) {
    const TemporaryFolder folder;
    FileSettingsStore store(folder / "settings.json");
    store.Set("key", 1);
    // A directory takes the name of the draft, so the write fails before the real file is touched.
    fs::create_directory(folder / "settings.json.tmp");

    EXPECT_THROW(store.Set("key", 2), IoError);
    // The value in memory must stay at 1 too, or the running program and the file would disagree.
    EXPECT_EQ(store.Find("key"), Setting(1));
    EXPECT_EQ(FileSettingsStore(folder / "settings.json").Find("key"), Setting(1));
}

TEST(FilesTest, AWriteThatFindsNoRoomKeepsTheOldContentAndLeavesNoDraft) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "file", "old");
    {
        // "new" has three bytes and the limit is two, so the draft fails partway. The limit is
        // lifted at the end of this block, before the checks.
        const Subscription full = LimitFilesTo(2);
        EXPECT_THAT([&] { WriteFileAtomically(folder / "file", "new"); },
                    testing::ThrowsMessage<IoError>(HasSubstr((folder / "file.tmp").string())));
    }
    EXPECT_EQ(ReadFile(folder / "file"), "old");
    EXPECT_FALSE(fs::exists(folder / "file.tmp"));
}

TEST(SettingsStoreTest, EveryDamagedFileIsSetAsideAndReported) {
    const TemporaryFolder folder;
    LogCapture logs;
    int number = 0;
    // The first text is broken JSON; the second is valid JSON but not an object, and counts as
    // damage just the same.
    for (const char* damaged : {"{\"torn", "[]"}) {
        WriteFileAtomically(folder / "settings.json", damaged);
        FileSettingsStore settings(folder / "settings.json");
        // Writes a whole settings.json in place of the one set aside. The next round damages it
        // again, and must take the number 2 instead of overwriting the first copy.
        settings.Set("key", 1);
        EXPECT_THAT(logs.TakeErrors(), testing::ElementsAre(HasSubstr("damaged")));
        EXPECT_EQ(settings.SetAsideFile(), folder / Format("settings.json.damaged-{0}", ++number));
        EXPECT_FALSE(settings.UnreadableFile());
    }
    EXPECT_EQ(ReadFile(folder / "settings.json.damaged-1"), "{\"torn");
    EXPECT_EQ(ReadFile(folder / "settings.json.damaged-2"), "[]");
    // The last Set left a whole file, so opening it sets nothing aside.
    EXPECT_FALSE(FileSettingsStore(folder / "settings.json").SetAsideFile());
}

struct FakeKeyring final : IKeyring {
    bool Answers = true;
    std::map<std::string, std::string> Secrets;

    bool TryStore(const std::string& name, const std::string& secret) override {
        // emplace refuses a name that is already there, so storing a second secret under one name
        // reports failure.
        return Answers && Secrets.emplace(name, secret).second;
    }
    std::optional<std::string> TryLookUp(const std::string& name) override {
        // at() throws for an unknown name, so a store that looks up something it has not stored
        // fails the test. While Answers is false the map is not touched.
        return Answers ? std::optional(Secrets.at(name)) : std::nullopt;
    }
};

class CredentialStoreTest : public testing::Test {
protected:
    // Makes a new store for each call, so values have to travel through the folder and the shared
    // keyring rather than through memory.
    EncryptedCredentialStore Open() const { return {folder.Path(), keyring}; }

    TemporaryFolder folder;
    std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
};

TEST_F(CredentialStoreTest, WithoutAKeyringTheKeyStaysInAnOwnerOnlyFile) {
    keyring->Answers = false;
    // With nothing stored yet, a silent keyring is no error: the name is simply not found.
    EXPECT_FALSE(Open().Find("name"));
    Open().Set("name", "open-sesame");
    EXPECT_THAT(ReadFile(folder / "credentials.json"),
                testing::Not(testing::AnyOf(HasSubstr("open-sesame"), HasSubstr(ToHex("open-sesame")))));
    EXPECT_EQ(status(folder / "credentials.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A key that began in the file stays there when the keyring answers again; otherwise the first
    // secret could no longer be read.
    keyring->Answers = true;
    Open().Set("other", "second");
    EXPECT_EQ(Open().Find("name"), "open-sesame");
    EXPECT_TRUE(keyring->Secrets.empty());
}

TEST_F(CredentialStoreTest, AKeyringThatFallsSilentIsAnErrorNotAnEmptyStore) {
    Open().Set("name", "open-sesame");
    EXPECT_FALSE(exists(folder / "credentials.key"));

    // Told from damage, since the store itself is whole.
    keyring->Answers = false;
    EXPECT_THROW(Open().Find("name"), KeyringSilentError);
    // Set must fail as well: encrypting with a new key would cost the entries made under the old
    // one.
    EXPECT_THROW(Open().Set("name", "new"), KeyringSilentError);

    keyring->Answers = true;
    EXPECT_EQ(Open().Find("name"), "open-sesame");
}

TEST_F(CredentialStoreTest, AWrongOrMissingKeyIsAnError) {
    keyring = nullptr;
    Open().Set("name", "open-sesame");
    // The first key is well formed but wrong, the second is not a key at all; both must give an
    // error, not an empty result.
    for (const std::string& key : {ToHex(SecureRandomBytes(EncryptionKeySize)), std::string("torn")}) {
        WriteFileAtomically(folder / "credentials.key", key);
        EXPECT_THROW(Open().Find("name"), IoError);
    }
    fs::remove(folder / "credentials.key");
    EXPECT_THROW(Open().Find("name"), IoError);
}

TEST(DesktopDeviceTest, OpensOnlyWebAddresses) {
    DesktopDevice device("id", "1", "");
    // The last two begin like web addresses but hold a space and a line break, so checking the
    // prefix is not enough.
    for (const char* url : {"file:///etc/passwd", "--help", "", "https://a.example/ b", "https://a.example/\n"}) {
        EXPECT_THROW(device.OpenUrl(url), ArgumentError) << url;
    }
}

} // namespace
} // namespace Platform::Testing
