#pragma once

#include "app/tformyatzy.h"
#include "scriptedfaces.h"

#include <QColor>
#include <QString>

#include <memory>

class Image;
class QLabel;
class QPushButton;
class StringGrid;

// What a die's picture shows, read from its pixels.
struct DieLook {
    enum Colour { Free, Held, Other };
    Colour colour = Other;
    int face = 0; // 0 when no known face is shown
};

// The game's window, shown and active, with dice that roll scripted faces,
// and the player's ways to use it: real mouse presses and keys.
class GameWindow {
public:
    GameWindow();

    TFormYatzy &form() { return *form_; }
    const game::Turn &turn() const { return form_->turn(); }
    ScriptedFaces &faces() { return *faces_; }

    template <typename T>
    T *control(const char *name) const
    {
        return form_->findChild<T *>(QLatin1String(name));
    }
    QPushButton *buttonHeita() const;
    QPushButton *buttonUusi() const;
    Image *die(int die) const;
    QLabel *light(int light) const;
    StringGrid *sheetGrid() const;
    StringGrid *resultsGrid() const;

    // Clicks the throw button with the mouse, rolling the given faces.
    void throwDice(std::initializer_list<int> faces = {});
    void clickDie(int die);
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A left press on the score cell of the row, or another button anywhere.
    void pressScore(int row, Qt::MouseButton button = Qt::LeftButton);

    DieLook look(int die) const;
    QColor lightColour(int light) const;
    QString score(int row) const;

private:
    std::unique_ptr<TFormYatzy> form_;
    ScriptedFaces *faces_;
};
