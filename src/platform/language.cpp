/*
 * Collects the captions, tags and help contexts of a window's controls, has them translated in one
 * batch, and writes the resulting captions and tags back. The same pass switches Qt's own texts
 * through one translator shared by the whole process. Position in the list ties a control to its
 * text, so the order must stay the same from reading to writing.
 */
#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVariant>
#include <memory>

#include "base/translation.h"
#include "platform/control_properties.h"
#include "platform/qt_text.h"

namespace velmo {

static ControlText ReadControl(const QObject* control) {
    ControlText text;
    text.caption = FromQt(Caption(control).value_or(QString()));
    QVariant tag = control->property("tag");
    // A control without the property is sent as "^", which keeps it apart from one whose tag is an
    // empty text.
    text.tag = tag.isValid() ? FromQt(tag.toString()) : "^";
    text.helpContext = HelpContext(control);
    return text;
}

bool ApplyLanguage(SettingsFile& file, const QString& section,
                   const std::vector<QObject*>& controls) {
    std::vector<ControlText> texts;
    texts.reserve(controls.size());
    for (const QObject* control : controls)
        texts.push_back(ReadControl(control));
    TranslationResult result = TranslateControls(file, FromQt(section), texts);
    FollowLanguageInToolkit(result.ActiveLanguage);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!result.texts[i])
            continue;
        auto parts = SplitTranslation(*result.texts[i]);
        if (!parts)
            continue;
        // A control without a caption still takes its translated tooltip; "^"
        // stands for no tooltip, so such a control keeps having no tag.
        SetCaption(controls[i], ToQt(parts->first));
        if (parts->second == "^") {
            controls[i]->setProperty("tag", QVariant());
        } else {
            SetTag(controls[i], ToQt(parts->second));
        }
    }
    return result.sectionRebuilt;
}

void FollowLanguageInToolkit(int activeLanguage) {
    constexpr int kEnglish = 2;
    static std::unique_ptr<QTranslator> italian;
    bool wanted = activeLanguage != kEnglish;
    // The pointer doubles as the record of the current state: a first call with language 2 wants
    // no translator, finds none, and returns.
    if (wanted == (italian != nullptr) || !QCoreApplication::instance())
        return;
    if (!wanted) {
        QCoreApplication::removeTranslator(italian.get());
        italian.reset();
        return;
    }
    italian = std::make_unique<QTranslator>();
    // Installing does not pass ownership to Qt, so the static pointer has to keep the translator
    // alive.
    if (italian->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(italian.get());
}

}  // namespace velmo
