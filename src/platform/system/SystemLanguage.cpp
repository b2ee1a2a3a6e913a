/*
 * Maps the system locale of Qt to a SystemLanguage, with Chinese split by script.
 */
#include "platform/system/SystemLanguage.h"

#include <QLocale>

namespace Qingya {

SystemLanguage DeviceLanguage() {
    const QLocale locale = QLocale::system();
    if (locale.language() == QLocale::Chinese) {
        return locale.script() == QLocale::TraditionalHanScript ? SystemLanguage::ChineseTraditional
                                                                : SystemLanguage::ChineseSimplified;
    }
    // Qt's English name, such as "French", must match an enumerator's name; a language not listed
    // becomes Unknown.
    return ParseEnum<SystemLanguage>(QLocale::languageToString(locale.language()).toStdString())
        .value_or(SystemLanguage::Unknown);
}

} // namespace Qingya
