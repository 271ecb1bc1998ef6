// The chooser of the printed documents' template, with a live miniature of the company's sample
// invoice in each template, and the note on the e-mail templates' languages.
#pragma once

#include "Documents/Rendering/PrintTypes.h"
#include "UI/TurnByTurn.h"

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;

namespace tavolin {

class Company;
class PremiumCard;

// The sample invoice's first page in one template, scaled down; it takes no clicks of its own.
class TemplateThumbnail : public QWidget {
    Q_OBJECT
public:
    // The miniature waits to be drawn (`drawIfWaiting`).
    TemplateThumbnail(DocumentTemplate look, const Company& company, QWidget* parent = nullptr);
    // The miniature is drawn again from the company as it is then.
    void refresh() { m_pending = true; }
    bool isWaiting() const { return m_pending; }
    void drawIfWaiting();
    void setSelected(bool selected);
    // The miniature, drawn now if it waits.
    const QImage& image() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DocumentTemplate m_template;
    const Company& m_company;
    QImage m_image;
    bool m_selected = false;
    bool m_pending = false;
};

class TemplateTile : public QAbstractButton {
    Q_OBJECT
public:
    TemplateTile(DocumentTemplate look, const Company& company, QWidget* parent = nullptr);
    DocumentTemplate documentTemplate() const { return m_template; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    TemplateThumbnail* thumbnail() const { return m_thumbnail; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DocumentTemplate m_template;
    bool m_selected = false;
    TemplateThumbnail* m_thumbnail;
    QLabel* m_mark;
};

// The preferences card: seven tiles that store the company's template, and the logo-name switch.
// Every change is written straight into the company.
class DocumentTemplateCard : public QWidget {
    Q_OBJECT
public:
    explicit DocumentTemplateCard(Company& company, QWidget* parent = nullptr);

    // Reads the company again: selection, miniatures and whether the logo switch shows.
    void refresh();
    const QList<TemplateTile*>& tiles() const { return m_tiles; }
    QCheckBox* nameWithLogoBox() const { return m_nameWithLogo; }

Q_SIGNALS:
    // The company was changed by the card.
    void changed();

private:
    void select(DocumentTemplate look);
    // The miniatures waiting are drawn a moment later, one per turn of the event loop: a screen of
    // them opens without drawing every page at once.
    void drawNextThumbnail();
    TurnByTurn m_drawing; // the miniatures still to draw
    Company& m_company;
    PremiumCard* m_card;
    QList<TemplateTile*> m_tiles;
    QCheckBox* m_nameWithLogo;
    QLabel* m_nameWithLogoNote;
};

// The note at the foot of the e-mail templates card.
class EmailTemplatesLanguageNote : public QWidget {
    Q_OBJECT
public:
    explicit EmailTemplatesLanguageNote(QWidget* parent = nullptr);
};

} // namespace tavolin
