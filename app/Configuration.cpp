/*
 * Stores the language picked by a button as its enumerator's number, passed as IDLANGUAGE to one
 * update query through a database session local to the call.
 */
#include "app/Configuration.h"

#include "app/Constants.h"
#include "app/Language.h"
#include "app/db/DBSession.h"
#include "app/db/GameDBM.h"

#include <string>

namespace {

void storeLanguage(Language::LanguageSettings language)
{
    DBSession session(GameDBM::Instance());
    session.execute(Constants::QUERY_UPDATE_LANG, { { "IDLANGUAGE", static_cast<int>(language) } });
}

}

void Configuration::changeToSpanish() { storeLanguage(Language::LanguageSettings::Spanish); }

void Configuration::changeToEnglish() { storeLanguage(Language::LanguageSettings::English); }
