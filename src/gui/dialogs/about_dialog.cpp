/*
 * Builds the fixed-size about dialog: a grey window, a label covering all of it that shows a
 * picture drawn at construction, and an OK button that closes the dialog.
 */
#include "gui/dialogs/about_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 220;

// The about picture: the program's name and what it is for.
QPixmap AboutPicture() {
    QPixmap picture(kWidth, kHeight);
    // This is the same grey as the window palette, so the picture's edges blend in.
    picture.fill(QColor(0xAE, 0xAE, 0xAE));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setPointSize(26);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0x20, 0x30, 0x60));
    p.drawText(QRect(0, 30, kWidth, 50), Qt::AlignCenter, QStringLiteral("Корвел"));
    font.setPointSize(11);
    font.setBold(false);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(20, 90, kWidth - 40, 80), Qt::AlignHCenter | Qt::TextWordWrap,
               QStringLiteral("Оформление наряда-допуска для работы в электроустановках"));
    return picture;
}

}  // namespace

TAb::TAb(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Ab"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(kWidth, kHeight);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xAE, 0xAE, 0xAE));
    setPalette(grey);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The label covers the whole dialog. The button is created after it, so it is stacked above
    // the label and stays clickable.
    Image1->setGeometry(0, 0, kWidth, kHeight);
    Image1->setPixmap(AboutPicture());

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Bottom-left: the top is at 220 - 34 = 186 and the bottom at 212, which leaves 8 pixels below
    // it.
    Button1->setGeometry(10, kHeight - 34, 80, 26);
    connect(Button1, &QPushButton::clicked, this, &TAb::Button1Click);
}
