#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The HTML page that shows the finished sheet: five lines in windows-1251,
// each ending with CR LF, whose picture lies in a folder beside the page. The
// page is valid HTML 4.01 Transitional: a doctype, the charset declared first
// in the head, and the picture with a text for those who cannot see it.

// `text` in windows-1251; a character that code page has no place for is
// written as an HTML numeric character reference ("&#8364;" style).
QByteArray toWindows1251(const QString& text);

// The picture's address in the page for the picture folder `folderName`: the
// folder as a relative URL path followed by "/image1.png". Characters with a
// meaning in a URL (space, "#", "%", "?", quotes, "<", ">", "\" …) and
// characters windows-1251 cannot hold are percent-encoded as UTF-8; the rest
// (Latin and Cyrillic letters among them) stay as they are.
QString htmlPicturePath(const QString& folderName);

// `text` made safe inside a double-quoted HTML attribute.
QString htmlAttribute(const QString& text);

// The whole page for the picture folder `folderName`, in windows-1251; the
// picture's alternative text is `title` (the project's).
QByteArray htmlPageText(const QString& folderName, const QString& title = QString());

// Writes the page chosen as `fileName`, creates its picture folder (an
// existing one is kept) and writes `image` into it as image1.png. Files of the
// same names are replaced. Throws a ProgramError at the first failure; every
// file is whole or as it was, and the picture is encoded before anything is
// written.
void writeHtmlPage(const QString& fileName, const QImage& image, const QString& title = QString());
