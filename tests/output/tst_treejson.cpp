/*
 * Builds one small sheet tree, has treeToJson turn it into text, and checks that text in two ways.
 * Values, nesting and escaping are read back through Qt's JSON parser, while key order and line
 * layout are checked on the raw text, because a QJsonObject does not keep the order in which keys
 * were written. The tests address nodes by their preorder index in the tree that init builds, so
 * adding or moving a node there shifts the indexes in the data tables, the expected texts and
 * levels, and the newline count.
 */
#include "output/TreeJson.h"
#include "page/ObjectTree.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

// The JSON form of a sheet and its tree, as the batch commands print it.
class TestTreeJson : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so a test may
    // change the tree, as textsAreEscaped does, without affecting the next one.
    void init();
    void sheetAndPreorder();
    void propertyOrder_data();
    void propertyOrder();
    void values_data();
    void values();
    void textsAreEscaped();

private:
    QJsonObject parsed() const;
    // The property paths of the line of node `index`, in the order written.
    QStringList writtenPaths(int index) const;

    std::unique_ptr<TObjectTree> m_tree;
};

namespace {
// Appends a node and gives it an object of class `c`, which the node owns. Kind and class are
// passed separately and nothing here checks that they match. Each object gets the same name, so
// tests tell nodes apart by text or index.
TObjectNode* addObject(TObjectTree& tree, TObjectNode* parent, const QString& text, TObjectKind kind,
                       ObjectClass c) {
    TObjectNode* n = tree.appendChild(parent, text, kind);
    n->object = std::make_unique<TPageObject>(c);
    n->object->name = QStringLiteral("ID") + QString(32, QLatin1Char('0'));
    return n;
}
} // namespace

// Project → group → (label, image), shape, bevel.
void TestTreeJson::init() {
    m_tree = std::make_unique<TObjectTree>();
    TObjectTree& t = *m_tree;
    TObjectNode* root = t.setRoot(QStringLiteral("Проект"), Kind::Project);
    // A negative number here, and a negative left edge on the label below, check that signs
    // survive the writing.
    root->stateNumber = -7;
    TObjectNode* group = t.appendChild(root, QStringLiteral("Группа_1"), Kind::Group);
    group->stateNumber = 123456;
    TObjectNode* label = addObject(t, group, QStringLiteral("Текст_2"), Kind::Text, ObjectClass::Label);
    label->stateNumber = 120;
    TPageObject& l = *label->object;
    l.left = -5;
    l.top = 200;
    l.width = 40;
    l.height = 16;
    l.label.caption = QStringLiteral("Текст");
    l.label.alignment = TAlignment::taCenter;
    l.label.parentFont = false;
    // 12 points at 96 dots per inch are 12 × 96 / 72 = 16 pixels; the "font height" row expects
    // this as -16, negative as character heights are in VCL-style fonts.
    l.label.font.setSize(12);
    l.label.font.color = clRed;
    l.label.font.style = fsBold | fsUnderline;
    l.label.font.charSet = 204;
    // This colour has no name to be written by, so its row expects the plain number, while clRed
    // above is expected as a name.
    l.label.color = 0xC6FFFF;
    l.label.parentColor = false;
    TObjectNode* image = addObject(t, group, QStringLiteral("Рисунок_3"), Kind::Image, ObjectClass::Image);
    image->object->image.align = TAlign::alRight;
    image->object->image.borderSpacing.left = 3;
    TObjectNode* shape = addObject(t, root, QStringLiteral("Эллипс_4"), Kind::Ellipse, ObjectClass::Shape);
    shape->object->shape.brushColor = clYellow;
    shape->object->shape.shape = TShapeType::stEllipse;
    shape->object->shape.penWidth = 3;
    shape->object->visible = false;
    TObjectNode* bevel = addObject(t, root, QStringLiteral("Рамка_5"), Kind::FrameRaised, ObjectClass::Bevel);
    bevel->object->bevel.shape = TBevelShape::bsFrame;
    bevel->object->bevel.style = TBevelStyle::bsRaised;
    bevel->object->label.font.charSet = 77; // not a property of a bevel: never written
}

QJsonObject TestTreeJson::parsed() const {
    QJsonParseError error;
    // The four sheet values all differ, so two of them exchanged in the output would show up in
    // sheetAndPreorder.
    const QJsonDocument doc =
        QJsonDocument::fromJson(treeToJson(*m_tree, SheetInfo{810, 450, 90, 2}), &error);
    // A parse error does not stop the test here: the returned object is then empty and the
    // caller's comparisons fail, with this warning giving the reason.
    if (error.error != QJsonParseError::NoError)
        qWarning() << error.errorString();
    return doc.object();
}

QStringList TestTreeJson::writtenPaths(int index) const {
    const QList<QByteArray> lines = treeToJson(*m_tree, SheetInfo{}).split('\n');
    // Lines: "{", "sheet", "nodes": [, then one line per node.
    const QString line = QString::fromUtf8(lines.at(3 + index));
    // The searched text is 15 characters long, so the rest begins just after the opening brace and
    // keys such as "text" or "level" before it are not picked up. The node must have an object,
    // since a group's line has no "properties".
    const QString properties = line.mid(line.indexOf(QStringLiteral("\"properties\": {")) + 15);
    QStringList paths;
    // A key is letters and dots in quotes, followed by a colon and a space; a string value has no
    // colon after it and is passed over.
    static const QRegularExpression key(QStringLiteral("\"([A-Za-z.]+)\": "));
    for (auto it = key.globalMatch(properties); it.hasNext();) {
        // "format" and "bytes" are not property paths, so they are left out of the order.
        const QString k = it.next().captured(1);
        if (k != QLatin1String("format") && k != QLatin1String("bytes"))
            paths << k;
    }
    return paths;
}

void TestTreeJson::sheetAndPreorder() {
    const QJsonObject o = parsed();
    QCOMPARE(o.value("sheet").toObject().value("width").toInt(), 810);
    QCOMPARE(o.value("sheet").toObject().value("height").toInt(), 450);
    QCOMPARE(o.value("sheet").toObject().value("pixelsPerCm").toInt(), 90);
    QCOMPARE(o.value("sheet").toObject().value("detailScale").toInt(), 2);
    const QJsonArray nodes = o.value("nodes").toArray();
    QStringList texts;
    QList<int> levels;
    for (const QJsonValue& v : nodes) {
        texts << v.toObject().value("text").toString();
        levels << v.toObject().value("level").toInt();
    }
    // Texts and levels together fix the shape of the tree: the step from level 2 back to 1 puts
    // the ellipse under the project, not in the group. A wrong node count also fails here, before
    // the array is indexed below.
    QCOMPARE(texts, QStringList({"Проект", "Группа_1", "Текст_2", "Рисунок_3", "Эллипс_4", "Рамка_5"}));
    QCOMPARE(levels, QList<int>({0, 1, 2, 2, 1, 1}));
    QCOMPARE(nodes[0].toObject().value("stateNumber").toInt(), -7);
    QCOMPARE(nodes[1].toObject().value("kind").toInt(), 169);
    // A group has no object, so both keys are absent instead of empty or null.
    QVERIFY(!nodes[1].toObject().contains("properties"));
    QVERIFY(!nodes[1].toObject().contains("class"));
    QCOMPARE(nodes[2].toObject().value("class").toString(), QStringLiteral("TLabel"));
    QCOMPARE(nodes[3].toObject().value("class").toString(), QStringLiteral("TImage"));
    QCOMPARE(nodes[4].toObject().value("class").toString(), QStringLiteral("TShape"));
    QCOMPARE(nodes[5].toObject().value("class").toString(), QStringLiteral("TBevel"));
    QCOMPARE(nodes[2].toObject().value("stateNumber").toInt(), 120);
}

// Every property of the class, in the order project files store them.
void TestTreeJson::propertyOrder_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("paths");
    const QStringList geometry{"Left", "Height", "Top", "Width"};
    QTest::newRow("TLabel")
        << 2 << geometry + QStringList{"Align",       "Alignment",        "AutoSize",    "Caption",
                                       "Color",       "Font.CharSet",     "Font.Color",  "Font.Height",
                                       "Font.Name",   "Font.Orientation", "Font.Pitch",  "Font.Quality",
                                       "Font.Style",  "Layout",           "ParentColor", "ParentFont",
                                       "Transparent", "Visible",          "WordWrap"};
    QTest::newRow("TImage") << 3
                            << geometry + QStringList{"Align",
                                                      "AutoSize",
                                                      "BorderSpacing.Left",
                                                      "BorderSpacing.Top",
                                                      "BorderSpacing.Right",
                                                      "BorderSpacing.Bottom",
                                                      "Center",
                                                      "Picture.Data",
                                                      "Proportional",
                                                      "Stretch",
                                                      "Transparent",
                                                      "Visible"};
    QTest::newRow("TShape") << 4
                            << geometry + QStringList{"Brush.Color", "Brush.Style", "Pen.Color", "Pen.Style",
                                                      "Pen.Width",   "Shape",       "Visible"};
    // The whole list is compared, so an extra path fails too; that is how the character set init
    // puts on the bevel is shown not to be written.
    QTest::newRow("TBevel") << 5 << geometry + QStringList{"Shape", "Style", "Visible"};
}

void TestTreeJson::propertyOrder() {
    QFETCH(int, index);
    QFETCH(QStringList, paths);
    QCOMPARE(writtenPaths(index), paths);
}

void TestTreeJson::values_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("negative left") << 2 << "Left" << QJsonValue(-5);
    QTest::newRow("caption") << 2 << "Caption" << QJsonValue("Текст");
    QTest::newRow("alignment") << 2 << "Alignment" << QJsonValue("taCenter");
    QTest::newRow("named colour") << 2 << "Font.Color" << QJsonValue("clRed");
    QTest::newRow("colour without a name") << 2 << "Color" << QJsonValue(0xC6FFFF);
    QTest::newRow("font height") << 2 << "Font.Height" << QJsonValue(-16);
    QTest::newRow("character set") << 2 << "Font.CharSet" << QJsonValue("RUSSIAN_CHARSET");
    QTest::newRow("font style") << 2 << "Font.Style" << QJsonValue(QJsonArray{"fsBold", "fsUnderline"});
    QTest::newRow("parent font") << 2 << "ParentFont" << QJsonValue(false);
    // init sets no face name, so this row, like "pen colour" below, checks a value the object
    // starts with.
    QTest::newRow("default face") << 2 << "Font.Name" << QJsonValue("default");
    QTest::newRow("image align") << 3 << "Align" << QJsonValue("alRight");
    QTest::newRow("border spacing") << 3 << "BorderSpacing.Left" << QJsonValue(3);
    // The key is still written when there is no picture, with null as its value.
    QTest::newRow("no picture") << 3 << "Picture.Data" << QJsonValue(QJsonValue::Null);
    QTest::newRow("brush colour") << 4 << "Brush.Color" << QJsonValue("clYellow");
    QTest::newRow("pen colour") << 4 << "Pen.Color" << QJsonValue("clBlack");
    QTest::newRow("shape") << 4 << "Shape" << QJsonValue("stEllipse");
    QTest::newRow("pen width") << 4 << "Pen.Width" << QJsonValue(3);
    QTest::newRow("hidden") << 4 << "Visible" << QJsonValue(false);
    QTest::newRow("bevel shape") << 5 << "Shape" << QJsonValue("bsFrame");
    QTest::newRow("bevel style") << 5 << "Style" << QJsonValue("bsRaised");
}

void TestTreeJson::values() {
    QFETCH(int, index);
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    const QJsonObject properties =
        parsed().value("nodes").toArray().at(index).toObject().value("properties").toObject();
    // Checked first because a missing key would otherwise read as an undefined value, and the
    // failure would look like a wrong value.
    QVERIFY(properties.contains(path));
    QCOMPARE(properties.value(path), value);
}

void TestTreeJson::textsAreEscaped() {
    TObjectNode* label = m_tree->nodeAt(2);
    // Quotes, a backslash, line breaks, a tab and a bare control character are all characters that
    // JSON allows inside a string only when escaped.
    const QString awkward = QStringLiteral("\"кавычки\"\\\r\n\tконец") + QChar(0x01);
    label->object->label.caption = awkward;
    // The node's text and the label's caption are separate fields written under separate keys, so
    // both are set and both are read back.
    m_tree->setText(label, awkward);
    const QJsonObject node = parsed().value("nodes").toArray().at(2).toObject();
    QCOMPARE(node.value("text").toString(), awkward);
    QCOMPARE(node.value("properties").toObject().value("Caption").toString(), awkward);
    // Still one line per node.
    QCOMPARE(treeToJson(*m_tree, SheetInfo{}).count('\n'), 3 + 6 + 2);
}

// Runs on a QCoreApplication without a GUI, so tests added here cannot use widgets or pixmaps.
QTEST_GUILESS_MAIN(TestTreeJson)
#include "tst_treejson.moc"
