// The floor for the program's start-up figures: the least a Qt Widgets program does to show a
// window of the main form's client size with something painted in it.

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class TFloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter P(this);
        P.fillRect(rect(), QColor(237, 255, 255));
        P.drawText(rect(), Qt::AlignCenter, QStringLiteral("Principal Components"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    TFloorWindow Window;
    Window.setWindowTitle(QStringLiteral("Floor"));
    Window.resize(592, 567);
    Window.show();
    return App.exec();
}
