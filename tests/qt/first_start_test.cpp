// The window's first start in a new account (an empty HOME) with the desktop
// entry's option: the per-user directory and its sample are made, and the
// memo begins with the trace line, not an error; a second start keeps a
// changed sample.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include "app/form1.h"
#include "app/start_options.h"
#include "backends/qt/qt_backend.h"
#include "tests/qt/qt_test_util.h"

namespace {

class FirstStartTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQtApp(); }
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        previousDir = QDir::currentPath();
        previousHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        tk::SetBackend(&backend);
    }
    void TearDown() override {
        tk::SetBackend(nullptr);
        qputenv("HOME", previousHome);
        QDir::setCurrent(previousDir);
    }

    // Starts the window as `bdtovar --user-dir` does; the memo's lines.
    QStringList Start() {
        StartOptions options;
        options.userDir = true;
        std::string error;
        Session session;
        EXPECT_TRUE(ApplyStartOptions(options, session, error)) << error;
        CreateMainWindow(session);
        backend.FlushMemos();
        auto* memo = backend.WidgetOf(Form1->window)->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
        DestroyMainWindow();
        workDirectory = session.workDirectory;
        return lines;
    }

    tkqt::QtBackend backend;
    QTemporaryDir home;
    QString previousDir;
    QByteArray previousHome;
    std::string workDirectory;  // the one the last start chose
};

TEST_F(FirstStartTest, MakesThePerUserDirectoryWithTheSampleAndKeepsAChangedOne) {
    const QDir dir(home.filePath(QStringLiteral(".local/share/bdtovar")));
    const QStringList memo = Start();
    ASSERT_GE(memo.size(), 2);
    EXPECT_EQ(memo[0], QStringLiteral("Регистрация трассировки в файл:"));
    EXPECT_EQ(memo[1], dir.filePath(QStringLiteral("log/bd.log")));
    EXPECT_EQ(Q(workDirectory), dir.path());
    for (const char* sub : {"log", "bd_tovar", "report"}) EXPECT_TRUE(dir.exists(QString::fromLatin1(sub))) << sub;
    QFile sample(dir.filePath(QStringLiteral("bd_tovar/пример.tov")));
    ASSERT_TRUE(sample.exists());
    EXPECT_GT(sample.size(), 20000);

    ASSERT_TRUE(sample.open(QIODevice::WriteOnly | QIODevice::Truncate));
    sample.write("changed\r\n");
    sample.close();
    EXPECT_EQ(Start().value(0), QStringLiteral("Регистрация трассировки в файл:"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    EXPECT_EQ(sample.readAll(), QByteArray("changed\r\n"));
}

}  // namespace
