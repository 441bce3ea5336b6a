#pragma once

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "dbus_mock.h"
#include "private_bus.h"

namespace quorvel {

// python-dbusmock's timedated on a system bus private to the test. The template's SetTime does
// nothing; here it refuses while NTP is on, as the real service does.
class MockedTimedated : public testing::Test {
protected:
    static constexpr const char* kPath = "/org/freedesktop/timedate1";
    static constexpr const char* kInterface = "org.freedesktop.timedate1";

    void SetUp() override;

    // The template's parameters (JSON), before SetUp starts it.
    void SetTimedatedParameters(QString json) { m_parameters = std::move(json); }

    // SetTime replaced by one that raises the named D-Bus error.
    void MakeSetTimeFail(const QString& errorName);

    // The calls that change something: Get and GetAll are left out.
    std::vector<std::string> ChangingCalls() const;

    QDBusConnection& SystemBus() { return m_connection; }
    // A bus of its own where no timedated runs.
    QDBusConnection& EmptyBus() { return m_emptyConnection; }

private:
    std::unique_ptr<PrivateBus> m_bus;
    std::unique_ptr<PrivateBus> m_emptyBus;
    QDBusConnection m_connection{QString()};
    QDBusConnection m_emptyConnection{QString()};
    std::unique_ptr<DbusMock> m_timedated;
    QString m_parameters = QStringLiteral("{\"NTP\": false}");
};

}  // namespace quorvel
