#include "app/Configuration.h"

#include "app/Constants.h"
#include "app/Language.h"
#include "app/db/GameDBM.h"

#include <string>

namespace {

void storeLanguage(Language::LanguageSettings language)
{
    GameDBM& db = GameDBM::Instance();
    db.OpenConnectionDB();
    auto cmd = db.LoadQuery(Constants::QUERY_UPDATE_LANG);
    db.LoadParameters(*cmd, "IDLANGUAGE", std::to_string(static_cast<int>(language)));
    cmd->executeNonQuery();
    db.CloseConnectionDB(cmd);
}

}

void Configuration::changeToSpanish() { storeLanguage(Language::LanguageSettings::Spanish); }

void Configuration::changeToEnglish() { storeLanguage(Language::LanguageSettings::English); }
