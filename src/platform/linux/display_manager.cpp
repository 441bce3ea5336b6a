#include "platform/linux/display_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "core/settings/profile_document.h"

namespace quorvel {
namespace {

QString Under(const std::string& root, const char* path)
{
    return QFile::decodeName(root.c_str()) + QString::fromLatin1(path);
}

std::optional<ProfileDocument> ReadDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return ProfileDocument(file.readAll().toStdString());
}

DisplayManagerKind KindOf(const QString& name)
{
    if (name.isEmpty()) {
        return DisplayManagerKind::None;
    }
    if (name == QLatin1String("gdm") || name == QLatin1String("gdm3")) {
        return DisplayManagerKind::Gdm;
    }
    if (name == QLatin1String("lightdm")) {
        return DisplayManagerKind::LightDm;
    }
    if (name == QLatin1String("sddm")) {
        return DisplayManagerKind::Sddm;
    }
    return DisplayManagerKind::Other;
}

QString ServiceLinkName(const std::string& root)
{
    const QFileInfo link(Under(root, "/etc/systemd/system/display-manager.service"));
    if (!link.isSymLink()) {
        return {};
    }
    // The unit's name is enough; its file need not be under `root`.
    QString target = QFileInfo(link.symLinkTarget()).fileName();
    target.chop(target.endsWith(QLatin1String(".service")) ? 8 : 0);
    return target;
}

QString DefaultDisplayManagerName(const std::string& root)
{
    QFile file(Under(root, "/etc/X11/default-display-manager"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QFileInfo(QString::fromUtf8(file.readAll()).trimmed()).fileName();
}

bool IsTrue(const std::optional<std::string>& value)
{
    return value && (*value == "true" || *value == "True" || *value == "TRUE" || *value == "1");
}

QString GdmFile(const std::string& root)
{
    const QString debian = Under(root, "/etc/gdm3/daemon.conf");
    return QFileInfo::exists(debian) ? debian : Under(root, "/etc/gdm/custom.conf");
}

DisplayManagerAutoLogin ReadGdm(const std::string& root)
{
    const std::optional<ProfileDocument> document = ReadDocument(GdmFile(root));
    if (!document) {
        return {};
    }
    const std::string user = document->Value("daemon", "AutomaticLogin").value_or("");
    return {IsTrue(document->Value("daemon", "AutomaticLoginEnable")) && !user.empty(), user};
}

DisplayManagerAutoLogin ReadLightDm(const std::string& root)
{
    const std::optional<ProfileDocument> document = ReadDocument(Under(root, "/etc/lightdm/lightdm.conf"));
    if (!document) {
        return {};
    }
    std::string user = document->Value("Seat:*", "autologin-user").value_or("");
    if (user.empty()) {
        user = document->Value("SeatDefaults", "autologin-user").value_or("");
    }
    return {!user.empty(), user};
}

DisplayManagerAutoLogin ReadSddm(const std::string& root)
{
    QStringList files;
    const QDir drop(Under(root, "/etc/sddm.conf.d"));
    for (const QString& name : drop.entryList({QStringLiteral("*.conf")}, QDir::Files, QDir::Name)) {
        files << drop.filePath(name);
    }
    files << Under(root, "/etc/sddm.conf");
    std::string user;
    for (const QString& path : files) {
        if (const std::optional<ProfileDocument> document = ReadDocument(path)) {
            if (const std::optional<std::string> value = document->Value("Autologin", "User")) {
                user = *value;
            }
        }
    }
    return {!user.empty(), user};
}

}  // namespace

DisplayManager FindDisplayManager(const std::string& root)
{
    QString name = ServiceLinkName(root);
    if (name.isEmpty()) {
        name = DefaultDisplayManagerName(root);
    }
    return {KindOf(name), name.toStdString()};
}

DisplayManagerAutoLogin ReadDisplayManagerAutoLogin(const std::string& root, DisplayManagerKind kind)
{
    switch (kind) {
        case DisplayManagerKind::Gdm:
            return ReadGdm(root);
        case DisplayManagerKind::LightDm:
            return ReadLightDm(root);
        case DisplayManagerKind::Sddm:
            return ReadSddm(root);
        case DisplayManagerKind::None:
        case DisplayManagerKind::Other:
            break;
    }
    return {};
}

bool DisplayManagerFileExists(const std::string& root, DisplayManagerKind kind)
{
    switch (kind) {
        case DisplayManagerKind::Gdm:
            return QFileInfo::exists(GdmFile(root));
        case DisplayManagerKind::LightDm:
            return QFileInfo::exists(Under(root, "/etc/lightdm/lightdm.conf"));
        case DisplayManagerKind::Sddm:
        case DisplayManagerKind::None:
        case DisplayManagerKind::Other:
            break;
    }
    return false;
}

}  // namespace quorvel
