#pragma once

#include "messageBoxes/MessageBox.h"

namespace drov {

/// A list of rows with a cursor. Each menu has two rows of its own, above those that all menus share.
class MenuBox : public MessageBox {
public:
    static inline Weak<MenuBox> activeMenu;

    void initiate() override;
    void pressUpBtn() override { moveSelection(-1); }
    void pressDwnBtn() override { moveSelection(1); }
    void pressJmpBtn() override;
    std::string text() const override;

    /// Makes way for a message, after which a new menu opens on the same row.
    void closeForNotice(std::string_view message);

protected:
    MenuBox(std::string_view firstRow, std::string_view secondRow);

    /// An override deals with its own rows, and passes the others on.
    virtual void chooseItem(std::string_view item);

    /// A locked row is grey, even under the cursor.
    virtual bool isLocked(std::string_view /*item*/) const { return false; }

    void showSelection();
    void destroy() override;

private:
    void setUpText() override;
    void moveSelection(int rowsDown);
    void closeFor(std::shared_ptr<MessageBox> box);

    std::array<std::string_view, 2> ownRows;
    std::vector<TextField*> rows;
    std::shared_ptr<DisplayObject> SELECTOR;
    int cSelNum = 0;
};

}
