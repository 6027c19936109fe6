// Who this computer is: its identity joins the machine and the account, which a copy of the
// settings to another computer does not carry, to the installation's identifier, kept in the
// settings and beside the update record. A copy made elsewhere is replaced, a lost one restored.
#include "shell/ThisComputer.h"
#include "platform/win/Paths.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/UpdateHandOver.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// One stored identity: the identifier with the machine and account it was made on. Empty machine
// and account stand for a record that names neither.
struct Kept {
    QString installation;
    QString machine;
    QString account;
};

void keepInSettings(const Kept& kept) {
    win::writeRegistryString(GeneralKey, u"installationId"_s, kept.installation);
    win::writeRegistryString(GeneralKey, u"installationMachine"_s, kept.machine);
    win::writeRegistryString(GeneralKey, u"installationAccount"_s, kept.account);
}

// Writes the three name=value lines by hand, so the test also holds thisComputer to this file
// format.
void keepInFile(const Kept& kept) {
    const QString text = u"machine="_s + kept.machine + u"\naccount="_s + kept.account +
                         u"\ninstallation="_s + kept.installation + u'\n';
    // A failure here leaves only this helper; the calling test runs on with the failure recorded.
    ASSERT_TRUE(win::writeFileWhole(win::computerIdentityFile(win::localAppDataDir()), text.toUtf8()));
}

// Each case seeds the settings, the file, both or neither, calls thisComputer, and checks the
// answer and what was stored. A record counts when its machine and account are the ones here, or
// when it names neither; if both places hold a matching record with different identifiers, the
// file's wins.
TEST(ThisComputer, AnIdentifierMadeElsewhereIsReplacedAndALostOneComesBack) {
    // Read before any case sets up its environment, and expected unchanged in all of them.
    const QString here = machineKey();
    ASSERT_FALSE(here.isEmpty());
    const QString account = win::userName();
    const QString elsewhere = u"0f1e2d3c4b5a69788796a5b4c3d2e1f0"_s;
    // An absent optional means that place is left unwritten, which differs from a Kept with empty
    // fields. For example, "the data folder lost" seeds only the settings with own-b and expects
    // own-b, while the copied disk seeds both places with copied-a from elsewhere and expects a
    // new identifier.
    const struct {
        const char* name;
        std::optional<Kept> settings;
        std::optional<Kept> file;
        QString expected; // empty: a new identifier
    } cases[] = {
        {"the first start", {}, {}, {}},
        {"settings copied from another machine", Kept{u"copied-a"_s, elsewhere, account}, {}, {}},
        {"settings copied from another account", Kept{u"copied-a"_s, here, u"someone-else"_s}, {}, {}},
        {"a whole disk copied from another machine",
         Kept{u"copied-a"_s, elsewhere, account},
         Kept{u"copied-a"_s, elsewhere, account},
         {}},
        {"the settings lost", {}, Kept{u"own-b"_s, here, account}, u"own-b"_s},
        {"the data folder lost", Kept{u"own-b"_s, here, account}, {}, u"own-b"_s},
        {"settings copied from another installation of this account", Kept{u"copied-a"_s, here, account},
         Kept{u"own-b"_s, here, account}, u"own-b"_s},
        {"made by a program that kept no machine", Kept{u"older-c"_s, {}, {}}, {}, u"older-c"_s},
    };
    for (const auto& c : cases) {
        // Made anew for each case, so that what one case stored cannot decide the next.
        TestEnvironment env;
        if (c.settings)
            keepInSettings(*c.settings);
        if (c.file)
            keepInFile(*c.file);
        const ComputerIdentity identity = thisComputer();
        EXPECT_EQ(identity.machine, here) << c.name;
        EXPECT_EQ(identity.account, account) << c.name;
        if (c.expected.isEmpty()) {
            // A new identifier cannot be foretold, so its form is checked: 36 characters is the
            // length of a UUID written without braces, 32 digits and 4 hyphens.
            EXPECT_EQ(identity.installation.size(), 36)
                << c.name << ": " << identity.installation.toStdString();
            EXPECT_NE(identity.installation, u"copied-a"_s) << c.name;
        } else {
            EXPECT_EQ(identity.installation, c.expected) << c.name;
        }
        // Kept in both places for the next start, and the same then.
        EXPECT_EQ(win::readRegistryString(GeneralKey, u"installationId"_s), identity.installation) << c.name;
        EXPECT_EQ(win::readRegistryString(GeneralKey, u"installationMachine"_s), here) << c.name;
        QFile file(win::computerIdentityFile(win::localAppDataDir()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(u"installation="_s + identity.installation))
            << c.name;
        // The second call finds what the first one stored. For a new identifier this proves it is
        // kept and not made again at each start.
        EXPECT_EQ(thisComputer().installation, identity.installation) << c.name;
    }
}

// Sets a known machine identifier, so that the test can search for that very text in the result,
// the file and the registry.
TEST(ThisComputer, TheMachinesIdentifierItselfIsKeptNowhere) {
    TestEnvironment env;
    win::setMachineIdOverride(u"5a1f0c8e9d7b4c3a8f2e6d1b0a9c8e7f"_s);
    const ComputerIdentity identity = thisComputer();
    // Taken back before the checks, because a failed assertion leaves the test early and the
    // override would then reach later tests.
    win::setMachineIdOverride({});
    EXPECT_FALSE(identity.machine.isEmpty());
    EXPECT_NE(identity.machine, u"5a1f0c8e9d7b4c3a8f2e6d1b0a9c8e7f"_s);
    QFile file(win::computerIdentityFile(win::localAppDataDir()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("5a1f0c8e9d7b4c3a8f2e6d1b0a9c8e7f"));
    EXPECT_FALSE(win::readRegistryString(GeneralKey, u"installationMachine"_s)
                     .contains(u"5a1f0c8e9d7b4c3a8f2e6d1b0a9c8e7f"_s));
}

} // namespace
