// The tracking windows under the English catalogue of the program's resources: the texts of each
// form file are found under the context Qt gives that file, also those joined or chosen in an
// expression, so they show translated.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace
{

struct Translated
{
    const char* file;
    const char* item;
    const char* text;
};

TEST(CameraTranslation, TheMenuAndWindowFormsShowTheirEnglishTexts)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/tr_en.qm")));
    ASSERT_TRUE(QCoreApplication::installTranslator(&english));
    QQmlEngine engine;
    for (const Translated& expected :
         {Translated{"CameraSettingsForm.ui.qml", "faceEntry", "Face tracking"},
          Translated{"CameraSettingsForm.ui.qml", "resetEntry", "Reset facial camera"},
          Translated{"CameraWindowForm.ui.qml", "resetFaceButton", "Reset face"},
          Translated{"CameraWindowForm.ui.qml", "autoAdjustNote",
                     "Automatically adjusts tracking to the user's face.\nAfter setting, the model will move "
                     "significantly."},
          Translated{"CameraWindowForm.ui.qml", "resetLeftHandButton", "Reset left hand"},
          Translated{"CameraWindowForm.ui.qml", "resetRightHandButton", "Reset right hand"}})
    {
        QQmlComponent component(&engine,
                                QUrl(QStringLiteral("qrc:/qml/camera/") + QLatin1String(expected.file)));
        std::unique_ptr<QObject> form(component.create());
        ASSERT_TRUE(form) << expected.file << ": " << component.errorString().toStdString();
        auto* item = form->findChild<QObject*>(QLatin1String(expected.item));
        ASSERT_NE(item, nullptr) << expected.item;
        EXPECT_EQ(item->property("text").toString(), QLatin1String(expected.text)) << expected.file;
    }
    QCoreApplication::removeTranslator(&english);
}

} // namespace
