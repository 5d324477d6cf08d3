#pragma once

#include <QObject>
#include <QTranslator>

// The one place that makes `Language` (1 English, 2 French) the active interface language.
// Every part that shows translated texts listens to languageChanged.
class Localisation : public QObject
{
    Q_OBJECT

public:
    explicit Localisation(QObject *parent = nullptr);
    ~Localisation() override;

    void setLanguage(int language);
    int language() const { return m_language; }

signals:
    void languageChanged(int language);

private:
    // English is always loaded, so an id without a French text still reads in English.
    QTranslator m_english;
    QTranslator m_french;
    int m_language = 1;
};
