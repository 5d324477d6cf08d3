/*
 * Installs English at construction and loads French, which is installed only while chosen; Qt
 * searches the last-installed translator first, so French texts win.
 */
#include "Localisation.h"

#include <QCoreApplication>

Localisation::Localisation(QObject *parent)
    : QObject(parent)
{
    if (m_english.load(QStringLiteral(":/i18n/lumenboard_en.qm")))
        QCoreApplication::installTranslator(&m_english);
    (void)m_french.load(QStringLiteral(":/i18n/lumenboard_fr.qm"));
}

Localisation::~Localisation()
{
    QCoreApplication::removeTranslator(&m_french);
    QCoreApplication::removeTranslator(&m_english);
}

void Localisation::setLanguage(InterfaceLanguage language)
{
    // Other codes return without changing the language or emitting.
    if (language != InterfaceLanguage::English && language != InterfaceLanguage::French)
        return;
    // French is taken out on every choice, so choosing English removes it and choosing French
    // installs it again.
    QCoreApplication::removeTranslator(&m_french);
    if (language == InterfaceLanguage::French)
        QCoreApplication::installTranslator(&m_french);
    m_language = language;
    emit languageChanged(language);
}
