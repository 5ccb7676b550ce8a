#pragma once

#include "customClasses/TDCalculator.h"
#include "display/Container.h"
#include "interfaces/IKeyPressable.h"
#include "utils/CustomTimer.h"

#include <string>

namespace drov {

class TextField;

/// A framed panel that grows out of its centre, takes keys, shrinks away and then opens the box that is
/// chained after it. Its timers are its own, so it works while the level is paused or frozen.
class MessageBox : public Container, public IKeyPressable {
public:
    static constexpr double SCALE_INC = 7;  ///< of its full size a second

    /// The one box that is up, growing and shrinking included.
    static inline Weak<MessageBox> activeInstance;

    /// When it has gone, the first of these two that is set takes its place.
    std::shared_ptr<MessageBox> nextMsgBxToCreate;
    Weak<MessageBox> nextMsgBxToReappear;

    bool nonInteractive = false;  ///< it never takes a key
    Signal<> destroyed;

    /// Creates the box that follows it.
    template <typename Box, typename... Args>
    Box& chain(Args&&... args)
    {
        const auto box = create<Box>(std::forward<Args>(args)...);
        nextMsgBxToCreate = box;
        return *box;
    }

    /// Opens it, once. A chained box is opened by the one before.
    virtual void initiate();
    virtual void cancel();

    /// Shrinks away, but keeps its content for when it is some box's `nextMsgBxToReappear`.
    void hide();

    virtual bool interactive() const { return armed && !nonInteractive; }
    bool readyToShrink() const { return shrinking; }

    /// Comes before the press handlers. Tells whether the box has used the key up, whichever it is.
    virtual bool takeAnyKey(int /*keyCode*/) { return false; }

    /// What the player reads in it.
    virtual std::string text() const { return {}; }

protected:
    static constexpr double TXT_X_OFFSET = 13;  ///< px
    static constexpr double TXT_Y_OFFSET = 10;  ///< px

    MessageBox();

    /// Fills the content container, to which the frame is then fitted.
    virtual void setUpText() = 0;
    virtual void reachedMaxSize();
    virtual void destroy();

    /// Adds a line in the main format to the content.
    TextField& addText(std::string_view wording);

    /// Until a second after it opened.
    bool justOpened() const { return cancelTmr.running(); }

    Point centre;
    const std::shared_ptr<Container> TXT_CONT = create<Container>();

private:
    void createGraphics();
    void startGrowing();
    void startShrinking();
    void update();
    void setScale(double scale);
    void disappear();
    void makeWayForNext();

    CustomTimer cancelTmr;
    CustomTimer UPD_TMR;
    TDCalculator timeStep;
    bool shrinking = false;
    bool armed = false;
    bool hidden = false;
};

}
