#pragma once

#include <QString>
#include <memory>

#include "ui/lang/lang_mgr.h"

namespace quorvel {

// Where this installation keeps its language files: the executable's folder, then the installed
// data folder (<prefix>/share/quorvel/lang); the choice in the platform's `store`; the languages
// LANGUAGE and LC_ALL / LC_MESSAGES / LANG ask for; Qt's own texts from Qt's translations.
LangMgrConfig DefaultLangMgrConfig(const QString& executableFolder, std::shared_ptr<LangManagerStore> store);

}  // namespace quorvel
