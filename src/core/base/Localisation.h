#pragma once

#include "Codes.h"

#include <QObject>
#include <QTranslator>

// The one place that makes `Language` the active interface language.
// Every part that shows translated texts listens to languageChanged.
class Localisation : public QObject
{
    Q_OBJECT

public:
    explicit Localisation(QObject *parent = nullptr);
    ~Localisation() override;

    // A code other than English and French changes nothing.
    void setLanguage(InterfaceLanguage language);
    InterfaceLanguage language() const { return m_language; }

signals:
    void languageChanged(InterfaceLanguage language);

private:
    // English is always loaded, so an id without a French text still reads in English.
    QTranslator m_english;
    QTranslator m_french;
    InterfaceLanguage m_language = InterfaceLanguage::English;
};
