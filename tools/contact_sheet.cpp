// Draws every picture the suite carries into one PNG, each at its natural size with its
// key above it, and beside it as the window shows it (stretched to its box), so that a
// person can check the formulas. Usage: contact_sheet [out.png]
#include "formula.h"
#include "picture_box.h"
#include "pictures/pictures.h"
#include "style.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>

namespace {

// The boxes of the test window that show each list, in pixels (twips / 15); task 7's
// answer boxes are narrower.
QSize boxOf(int list, int task)
{
    switch (list) {
    case 1: return {409, 81};
    case 6: return {281, 41};
    default: return {task == 7 ? 105 : 353, 41};
    }
}

class Sheet
{
public:
    explicit Sheet(QPainter &p) : p_(p) {}

    // One picture: its key, its natural size framed in grey, its stretched look beside.
    void put(const QString &key, const QImage &image, QSize box, const QColor &under)
    {
        const int h = std::max(image.height(), box.height()) + 30;
        if (x_ + image.width() + box.width() + 40 > width && x_ > margin)
            newRow();
        p_.setPen(Qt::black);
        p_.setFont(common::toQFont({"Arial", 9}));
        p_.drawText(x_, y_ + 12, key + QStringLiteral("  %1 x %2").arg(image.width()).arg(image.height()));
        const QRect natural(x_, y_ + 18, image.width(), image.height());
        p_.fillRect(natural, under);
        p_.drawImage(natural.topLeft(), image);
        p_.setPen(QColor(170, 170, 170));
        p_.drawRect(natural.adjusted(-1, -1, 0, 0));
        if (!box.isEmpty()) {
            common::PictureBox shown;
            shown.setStretched(true);
            shown.resize(box);
            shown.setPicture(image, key);
            QImage look(box, QImage::Format_ARGB32_Premultiplied);
            look.fill(under);
            shown.render(&look, QPoint(), QRegion(), QWidget::DrawChildren);
            p_.drawImage(natural.right() + 12, y_ + 18, look);
        }
        x_ += image.width() + box.width() + 40;
        rowHeight_ = std::max(rowHeight_, h);
    }
    void newRow()
    {
        x_ = margin;
        y_ += rowHeight_ + 10;
        rowHeight_ = 0;
    }
    int height() const { return y_ + rowHeight_ + margin; }

    static constexpr int width = 2200;
    static constexpr int margin = 10;

private:
    QPainter &p_;
    int x_ = margin;
    int y_ = margin;
    int rowHeight_ = 0;
};

// What the painter makes of the kinds of formula the other windows carry.
common::formula::Picture samples()
{
    using common::formula::Line;
    using common::formula::Style;
    common::formula::Picture p = common::formula::Picture::inUnits(2030, 900, 300);
    p.background = common::colour::white;
    p.formulaMode = false;
    p.text = {"Calibri", 12};
    p.formula = {"Calibri", 12, true, true, common::colour::red};
    const Style equation{"Times New Roman", 12};
    const Style cambria{"Cambria Math", 12, false, false, common::colour::red};
    const Style cambriaBold{"Cambria Math", 12, true, false, common::colour::red};
    p.lines = {
        {46, 0, R"({\layers{8 8 999999, 0 0 000000, 4 4 C07000}РАСЧЕТ КООРДИНАТ ТОЧКИ ПЕРЕСЕЧЕНИЯ ДВУХ ПРЯМЫХ})",
         Style{"Calibri", 14, true, true}},
        {171, 56, "Пусть две прямые заданы уравнениями: $y = a∙x + b$ и $y = c∙x + d$."},
        {300, 0, R"(\at{709}$\cases[112]{y = a∙x + b \\ y = c∙x + d})"},
        {300, 1100, R"(x = \frac{d − b}{a − c})", cambriaBold},
        {520, 0, R"(y > kx^2 + mx + l     y = a\cdot x + b     c = \sqrt[b]{a}     c = \log_b(a)     c = \frac{1}{a})",
         equation},
        {700, 0, R"(x = \frac{a}{2} ± \sqrt{\frac{a^2}{4} + b}     sin A = \frac{a}{c}     tg A = \frac{a}{b} = \frac{sin A}{cos A})",
         cambria},
        {860, 0, "-1 ≤ sin X ≤ +1     cos X = 1/sc X      →      arcsc X = arccos (1/sc X)"},
    };
    p.lines[0].align = common::formula::Align::Centre;
    for (int i : {3, 4, 5})
        p.lines[size_t(i)].mode = common::formula::Mode::Formula;
    return p;
}

// Draws the sheet and returns the height it took.
int draw(QPainter &p)
{
    Sheet sheet(p);
    sheet.put(QStringLiteral("painter samples"), common::formula::render(samples()), QSize(),
              Qt::white);
    sheet.newRow();
    // The card's text is light: show it on the start window's purple.
    sheet.put(formula_test::rulesCardKey(), formula_test::rulesCard(), {481, 553},
              common::toQColor(0x00800080));
    for (int task = 1; task <= 9; ++task) {
        sheet.newRow();
        for (int list : {1, 6, 2, 3, 4, 5})
            sheet.put(formula_test::imageList(list).key(task),
                      formula_test::imageList(list).image(task), boxOf(list, task),
                      common::toQColor(0x00C0E0FF));
    }
    return sheet.height();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    common::setupApplication();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("contact_sheet.png");
    QImage sheet(Sheet::width, 8000, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    int height = 0;
    {
        QPainter p(&sheet);
        height = draw(p);
    }
    if (!sheet.copy(0, 0, Sheet::width, height).save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
