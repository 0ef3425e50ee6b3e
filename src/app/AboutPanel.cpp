/*
 * Builds the about panel as one column: a picture painted in code, the program's name, a read-only
 * text and an "Ok" button. The text comes from a table of short literals that aboutText() joins
 * into paragraphs, and the constructor loads it once, so nothing is refreshed later. The panel
 * does not hide itself: the button hands a Hide command to App through app.handle().
 */
#include "AboutPanel.h"

#include "App.h"
#include "base/FontFace.h"
#include "calendar/CalendarKinds.h"
#include "ui/Icons.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A calendar page with the program's initial, drawn for the about panel.
QPixmap aboutPicture() {
    QPixmap pm(96, 72);
    // A new QPixmap has undefined contents, so it is cleared before painting; otherwise the area
    // around the picture could show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The picture covers x 12 to 76 and the letter's box below covers x 52 to 96, so the two
    // overlap by 24 pixels. The letter is drawn second to lie on top.
    p.drawPixmap(QRect(12, 4, 64, 64), morvPixmap(CalendarKind::YearVertical, 32));
    QFont f(builtInFontFamily());
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(30, 80, 200));
    p.drawText(QRect(52, 30, 44, 40), Qt::AlignCenter, QStringLiteral("M"));
    return pm;
}
} // namespace

QString AboutPanel::aboutText() {
    static const char* const lines[] = {
        "Программа для быстрого создания документов, содержащих календари ",
        "различного формата. Кроме обычных календарей на год или ",
        "выбранный месяц, предоставляется возможность генерации ",
        "многолетних календарей (на одном листе) - эксклюзивная разработка. ",
        "",
        "Программа предназначена для создания календарей различного ",
        "формата от размера пластиковых или визитных карточек до больших ",
        "настенных. Простой и удобный интерфейс позволяет создать документ ",
        "хорошего качества с элементами дизайна, надписями, графическими ",
        "изображениями и прочим. Сама структура календаря также может ",
        "быть изменена достаточно гибко, включая размеры, выделение дат и ",
        "прочего. ",
        "Программа ориентирована на пользователей, не обладающих навыками ",
        "компьютерного дизайна.",
        "Проект может быть сохранен в виде специализированного файла.",
        "Результат (графическое изображение) может быть выведен в виде ",
        "стандартных графических файлов, в буфер обмена или на печать. ",
        "",
        "",
    };
    // A line that ends in a space goes on in the next one: the paragraphs are
    // joined, and the text wraps at the panel's width.
    // An empty line ends its paragraph and stays as the space between two.
    QString out;
    for (const char* l : lines) {
        const QString line = QString::fromUtf8(l);
        // After a line ending in a space the paragraph is still open, so it is closed here, and
        // the check below adds the break for the empty line itself. "разработка. " followed by ""
        // therefore gives two breaks, while a second "" in a row adds just one.
        if (line.isEmpty() && !out.isEmpty() && !out.endsWith(QLatin1Char('\n')))
            out += QLatin1Char('\n');
        out += line;
        if (!line.endsWith(QLatin1Char(' ')))
            out += QLatin1Char('\n');
    }
    // Trimming first drops the breaks left by the two empty lines at the end of the table. The
    // split then gives five entries, the second of them empty, and the loop removes the space that
    // a closed paragraph such as the first still ends with.
    QStringList paragraphs = out.trimmed().split(QLatin1Char('\n'));
    for (QString& p : paragraphs)
        p = p.trimmed();
    return paragraphs.join(QLatin1Char('\n'));
}

// The child widgets belong to the panel through Qt's parent ownership. The button's handler keeps
// a reference to app, so app must stay alive as long as the button can be clicked.
AboutPanel::AboutPanel(App& app, QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("aboutPane"));
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("aboutImage"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(aboutPicture());
    auto* title = new QLabel(QStringLiteral("Morvantile_CL"), this);
    title->setObjectName(QStringLiteral("aboutTitle"));
    title->setAlignment(Qt::AlignCenter);
    QFont tf = title->font();
    tf.setPixelSize(30);
    title->setFont(tf);
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("aboutTextView"));
    m_memo->setReadOnly(true);
    m_memo->setAccessibleName(QStringLiteral("О программе"));
    QFont mf = m_memo->font();
    mf.setPixelSize(14);
    m_memo->setFont(mf);
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo->setPlainText(aboutText());
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("aboutOkButton"));
    // "Ok" closes the about panel like the window's close box does.
    connect(ok, &QPushButton::clicked, this,
            [&app] { app.handle([&app] { app.WindowCommand(WindowCode::Hide); }); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture);
    layout->addWidget(title);
    // Only the text has a stretch factor, so it takes the spare height when the panel grows.
    layout->addWidget(m_memo, 1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}
