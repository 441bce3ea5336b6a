#include "mocked_timedated.h"

#include "qt_test_application.h"

namespace quorvel {
namespace {

const QString kSetTimeRefusingWhileNtp = QStringLiteral(
    "if self.Get('org.freedesktop.timedate1', 'NTP'):\n"
    "    raise dbus.exceptions.DBusException('Automatic time synchronization is enabled',\n"
    "                                        name='org.freedesktop.timedate1.AutomaticTimeSyncEnabled')\n");

}  // namespace

void MockedTimedated::SetUp()
{
    EnsureQtApplication();
    m_bus = std::make_unique<PrivateBus>();
    m_emptyBus = std::make_unique<PrivateBus>();
    ASSERT_FALSE(m_bus->Address().isEmpty()) << m_bus->Problem().toStdString();
    ASSERT_FALSE(m_emptyBus->Address().isEmpty()) << m_emptyBus->Problem().toStdString();
    m_connection = m_bus->Connect(QStringLiteral("test-timedated"));
    m_emptyConnection = m_emptyBus->Connect(QStringLiteral("test-no-timedated"));
    ASSERT_TRUE(m_connection.isConnected());

    DbusMock::Options options;
    options.busAddress = m_bus->Address();
    options.systemBus = true;
    options.templateName = QStringLiteral("timedated");
    options.service = QStringLiteral("org.freedesktop.timedate1");
    options.parameters = m_parameters;
    m_timedated = std::make_unique<DbusMock>(m_connection, options);
    ASSERT_TRUE(m_timedated->Problem().isEmpty()) << m_timedated->Problem().toStdString();
    m_timedated->AddMethod(QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                           QStringLiteral("SetTime"), QStringLiteral("xbb"), {}, kSetTimeRefusingWhileNtp);
}

void MockedTimedated::MakeSetTimeFail(const QString& errorName)
{
    m_timedated->AddMethod(
        QString::fromLatin1(kPath), QString::fromLatin1(kInterface), QStringLiteral("SetTime"),
        QStringLiteral("xbb"), {},
        QStringLiteral("raise dbus.exceptions.DBusException('no', name='%1')").arg(errorName));
}

std::vector<std::string> MockedTimedated::ChangingCalls() const
{
    std::vector<std::string> changing;
    for (std::string& call : m_timedated->Calls(QString::fromLatin1(kPath))) {
        if (call.rfind("Get", 0) != 0) {
            changing.push_back(std::move(call));
        }
    }
    return changing;
}

}  // namespace quorvel
