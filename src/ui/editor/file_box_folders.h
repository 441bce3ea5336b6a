#pragma once

#include <QHash>
#include <QString>

namespace quorvel {

// The folder each "..." file box of the editor and its program chooser opens in: the user's home
// at first, then the folder of the file last chosen in that box, for as long as the program runs.
class FileBoxFolders {
public:
    // The folder `box` opens in; home when its last folder has gone away.
    QString StartFolder(const QString& box) const;
    // Keeps the folder of `chosenFile` for the next opening of `box`.
    void Remember(const QString& box, const QString& chosenFile);

private:
    QHash<QString, QString> m_lastFolders;
};

}  // namespace quorvel
