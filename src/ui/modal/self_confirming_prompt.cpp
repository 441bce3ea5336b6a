/*
 * Shows a modal OK/Cancel box through the host, with a single-shot timer parented to the box that
 * closes it as OK after the prompt's wait.
 */
#include "ui/modal/self_confirming_prompt.h"

#include <QMessageBox>
#include <QTimer>

#include "ui/modal/modal_host.h"

namespace quorvel {

bool AskSelfConfirming(const ModalHost& modal, const SelfConfirmingPrompt& prompt)
{
    QMessageBox box(QMessageBox::Information, prompt.title, prompt.text,
                    QMessageBox::Ok | QMessageBox::Cancel);
    box.setObjectName(prompt.objectName);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    box.setDefaultButton(QMessageBox::Ok);

    auto* confirm = new QTimer(&box);
    confirm->setObjectName(prompt.confirmerName);
    confirm->setSingleShot(true);
    confirm->setInterval(prompt.wait);
    // done(Ok) returns the same answer as pressing OK; the connection ends with the box.
    QObject::connect(confirm, &QTimer::timeout, &box, [&box] { box.done(QMessageBox::Ok); });
    confirm->start();

    const int answer = modal.RunBox(box);
    confirm->stop();
    return answer == QMessageBox::Ok;
}

}  // namespace quorvel
