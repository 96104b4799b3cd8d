#pragma once
// The program's pictures, drawn at run time: the product picture of the About
// box and the window icon, and the toolbar buttons that the icon theme may lack.
#include <QIcon>
#include <QPixmap>

class QPainter;
class QRectF;

void DrawProductPicture(QPainter& painter, const QRectF& rect);
QPixmap ProductPicture(int size);
QIcon ProductIcon();

enum class ToolbarPicture { New, Open, Save, Cut, Copy, Paste, Print, About };
QIcon ToolbarIcon(ToolbarPicture picture);
