#pragma once

#include <QPointer>

#include "ui/timesync/adjust_form.h"

namespace quorvel {

// Opens a new time dialog for each request, modally; a request while one is open (the tray menu
// stays usable) brings that one forward instead of stacking a second.
class AdjustFormOpener {
public:
    explicit AdjustFormOpener(AdjustFormServices services) : m_services(std::move(services)) {}

    void Open();

private:
    AdjustFormServices m_services;
    QPointer<TAdjustForm> m_open;
};

}  // namespace quorvel
