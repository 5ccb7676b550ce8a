#pragma once

namespace drov {

/// Receives the presses of the eight actions, and ignores those that it has no use for.
class IKeyPressable {
public:
    virtual void pressUpBtn() {}
    virtual void pressDwnBtn() {}
    virtual void pressLftBtn() {}
    virtual void pressRhtBtn() {}
    virtual void pressJmpBtn() {}
    virtual void pressAtkBtn() {}
    virtual void pressSpcBtn() {}
    virtual void pressPseBtn() {}

protected:
    ~IKeyPressable() = default;
};

/// Receives their releases.
class IKeyReleasable {
public:
    virtual void relUpBtn() = 0;
    virtual void relDwnBtn() = 0;
    virtual void relLftBtn() = 0;
    virtual void relRhtBtn() = 0;
    virtual void relJmpBtn() = 0;
    virtual void relAtkBtn() = 0;
    virtual void relSpcBtn() = 0;
    virtual void relPseBtn() {}

protected:
    ~IKeyReleasable() = default;
};

}
