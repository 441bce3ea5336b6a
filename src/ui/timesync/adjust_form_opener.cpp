/*
 * Keeps one time dialog open: a repeat request raises the open one; otherwise a stack-held form
 * runs modally, and m_open empties when it is destroyed.
 */
#include "ui/timesync/adjust_form_opener.h"

#include "ui/modal/modal_host.h"

namespace quorvel {

void AdjustFormOpener::Open()
{
    if (m_open) {
        m_open->raise();
        m_open->activateWindow();
        return;
    }
    TAdjustForm form(m_services);
    m_open = &form;
    m_services.modal.RunDialog(form);
}

}  // namespace quorvel
