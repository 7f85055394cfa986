// The data source's window: the choice, Test connection on the throwaway server, and what OK
// keeps in the settings.
#include "DataSourceModel.h"
#include "DataSource.h"
#include "Messages.h"
#include "RecordingPrompt.h"
#include "ServerConnection.h"
#include "Settings.h"
#include "TestServer.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Settings in a directory of their own, set before any settings object is made.
struct TempSettings
{
    QTemporaryDir dir;
    TempSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }
};

class DataSourceModelTest : public ::testing::Test
{
protected:
    void SetUp() override { settings.load(); }
    const ControlState &state(const char *name) const
    {
        return model->controls().state(QLatin1String(name));
    }

    TempSettings temp;
    QTemporaryDir &dir = temp.dir;
    Settings settings;
    RecordingPrompt prompt;
    std::unique_ptr<DataSourceModel> model;
};

} // namespace

TEST_F(DataSourceModelTest, OKKeepsADirectoryOrAnAddressWithoutItsPassword)
{
    model = std::make_unique<DataSourceModel>(settings, prompt);
    EXPECT_EQ(state("RGSource").itemIndex, 0);
    EXPECT_TRUE(state("EDirectory").enabled);
    EXPECT_FALSE(state("EServer").enabled);
    EXPECT_FALSE(state("BtnTest").enabled);

    model->pick(1);
    model->type(QStringLiteral("EServer"), QStringLiteral("not an address"));
    EXPECT_TRUE(state("BtnTest").enabled);
    EXPECT_FALSE(model->BtnOKClick()); // told, and the window stays
    EXPECT_EQ(prompt.told().size(), 1);
    EXPECT_TRUE(settings.dataSource().isEmpty());

    model->type(QStringLiteral("EServer"),
                QStringLiteral("postgresql://bench:secret@records.example:5432/tarvik?"
                               "sslmode=require&password=other"));
    ASSERT_TRUE(model->BtnOKClick());
    const QString kept =
        QStringLiteral("postgresql://bench@records.example:5432/tarvik?sslmode=require");
    EXPECT_EQ(settings.dataSource(), kept);
    EXPECT_EQ(DataSource::configured(), kept);
    EXPECT_EQ(prompt.told().last(), messageText(Msg::ServerPasswordNotKept));
    QFile file(dir.filePath(QStringLiteral("Brunfeld/Tarvik.conf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("secret"));

    // Opened again it shows the server; the directory chosen again forgets it.
    model = std::make_unique<DataSourceModel>(settings, prompt);
    EXPECT_EQ(state("RGSource").itemIndex, 1);
    EXPECT_EQ(state("EServer").text, kept);
    model->pick(0);
    model->type(QStringLiteral("EDirectory"), dir.filePath(QStringLiteral("tables")));
    ASSERT_TRUE(model->BtnOKClick());
    EXPECT_TRUE(settings.dataSource().isEmpty());
    EXPECT_EQ(DataSource::resolve(), dir.filePath(QStringLiteral("tables")));
}

TEST_F(DataSourceModelTest, TestConnectionReachesTheServerOrSaysWhyNot)
{
    ASSERT_TRUE(TestServer::available()) << "run under pg_virtualenv";
    const QString uri = TestServer::freshDatabase();
    model = std::make_unique<DataSourceModel>(settings, prompt);
    model->pick(1);
    model->type(QStringLiteral("EServer"), uri);
    model->BtnTestClick();
    ServerAddress address;
    ASSERT_TRUE(ServerAddress::parse(uri, address, nullptr));
    EXPECT_EQ(state("LStatus").text, QStringLiteral("Connected to %1.").arg(address.display()));

    model->type(QStringLiteral("EServer"), QStringLiteral("postgresql://localhost:1/none"));
    EXPECT_TRUE(state("LStatus").text.isEmpty());
    model->BtnTestClick();
    EXPECT_EQ(state("LStatus").text,
              messageText(Msg::ServerUnreachableRead, {QStringLiteral("localhost:1")}));
    EXPECT_TRUE(settings.dataSource().isEmpty()); // a test keeps nothing
}
