#pragma once

#include "data/AnimationTimers.h"
#include "display/Container.h"
#include "level/AreaSnapshot.h"
#include "level/Camera.h"
#include "level/CollisionPass.h"
#include "level/LevelEnding.h"
#include "level/StageWindow.h"
#include "main/GlobVars.h"
#include "main/ObjectTimer.h"

namespace drov {

struct AreaData;
class Background;
class Brick;
class Character;
class Enemy;
class FlagPole;
class LevObj;
class PipeTransporter;
class Platform;
class Projectile;
class ScorePop;
class TopScreenText;

/// The running area of the current level. It owns every object of the area, and slides sideways under
/// the stage. Its display holds only what is on screen.
class Level final : public Container {
public:
    static constexpr std::size_t ID_LENGTH = 3;  ///< of "1-1"

    /// Null while none runs.
    static inline Level* levelInstance = nullptr;

    struct AreaTransfer {
        char area;  ///< '0' is this one
        int exit;
    };

    Level(const AreaData& area, bool newLev);
    ~Level() override;

    const int worldNum;
    const int levNum;
    const char areaStr;
    const bool newLev;  ///< it starts a level, and is not just another area of one
    const std::string hwArea;
    const int timeLeftTot;
    const std::string bgmType;
    const bool waterLevel;
    const int mapWidth;
    bool previouslyVisitedArea = false;

    /// Such as "1-1".
    std::string fullLevStr() const;
    bool isCastle() const;

    // What it holds.

    std::shared_ptr<Character> player;
    std::shared_ptr<Background> bg;  ///< stays put on the stage, and carries the texts that do
    std::shared_ptr<TopScreenText> tsTxt;

    CustomDictionary<AnimatedObject> AO_DCT;
    CustomDictionary<Ground> GROUND_DCT;
    CustomDictionary<Scenery> SCENERY_DCT;
    CustomDictionary<EnemySpawner> ENEMY_SPAWNER_DCT;

    /// Those of `AO_DCT` that were awake when the last tick ended or have joined since, in its order.
    CustomDictionary<AnimatedObject> awakeObjects;

    /// The ground pieces on screen, in the order of `GROUND_DCT`.
    std::vector<Ground*> groundOnScreen;

    CustomDictionary<Ground> GROUND_ANIM_DCT;
    CustomDictionary<Projectile> PLAYER_PROJ_DCT;
    CustomDictionary<Enemy> CHANGE_COLOR_OBJS_DCT;
    CustomDictionary<Brick> BRICKS_TO_BOUNCE_DCT;
    CustomDictionary<Brick> BRICKS_TO_BREAK_DCT;
    CustomDictionary<Platform> platVec;
    CustomDictionary<ScorePop> scorePopVec;

    WeakDictionary<Enemy> ROKTO_DCT;  ///< the rockets that its cannons have in the air

    Weak<FlagPole> flagPole;
    Weak<AnimatedObject> gravok;
    Weak<AnimatedObject> gravokAxe;
    std::optional<Point> hwPnt;

    Camera camera{*this};
    CollisionPass collisions{*this};
    LevelEnding ending{*this};

    double dt = 0.03;                              ///< s, of this tick
    Rect locStg{0, 0, STAGE_WIDTH, STAGE_HEIGHT};  ///< the visible stage in this tick, in its coordinates

    /// Whether a level x lies strictly within the visible stage widened by these margins.
    bool inWindow(double at, double leftMargin, double rightMargin) const
    {
        return at > -x - leftMargin && at < -x + STAGE_WIDTH + rightMargin;
    }

    // Starting: LevelStart.cpp

    bool beingBuilt = true;              ///< the player and the camera are not in their places yet
    bool watchModeOverride = false;      ///< the area opens with a walk into a pipe
    bool watchModeOverrideVine = false;  ///< it opens with a climb up a vine

    /// Builds the area, or restores it from a snapshot, and starts play.
    void start(const AreaData& area, std::optional<AreaSnapshot> snapshot);
    void placePlayer(Point position);

    // Joining and leaving: Level.cpp

    /// The object joins near the end of this tick, or of the next.
    void addToLevel(const std::shared_ptr<AnimatedObject>& object);

    /// It joins at once, and so does everything queued before it.
    void addToLevelNow(const std::shared_ptr<AnimatedObject>& object);

    /// Creates a `T` and queues it.
    template <typename T, typename... Args>
    T& spawn(Args&&... args)
    {
        const auto object = create<T>(std::forward<Args>(args)...);
        addToLevel(object);
        return *object;
    }

    void addScenery(Scenery& scenery);
    void removeScenery(Scenery& scenery);
    void removeGround(Ground& ground);

    /// Hides the object at once, and removes it near the end of the tick.
    void destroy(LevObj& object);
    void destroyAllEnemiesAndProjectilesOnScreen();

    /// Shows rising points and awards them; 0 is an extra life.
    void scorePop(int points, double atX, double atY);

    // Stopping and leaving: LevelLifecycle.cpp

    /// Carried out at the end of the tick.
    std::optional<AreaTransfer> areaToLoad;
    std::string levelToLoad;

    void pauseGame();
    void resumeGame();
    void freezeGame();
    void unfreezeGame();
    void freezeGameDeath();
    void freezePlayer();
    void unfreezePlayer();
    void pauseMainTmrs();
    void resumeMainTmrs();
    void stopTick() { LOOP_TMR.stop(); }

    void reloadLevel();
    void beatLevel();
    void destroyLevel();

private:
    void initiateLevel(const std::vector<PipeTransporter*>& arrivals);
    void changePlayerLoc(const std::vector<PipeTransporter*>& arrivals, int exit);
    void startAtHalfwayPoint();
    void beginPlay();

    void addObj();
    void destroyObj();

    // The tick and the render pass: LevelTick.cpp
    void gameLoop();
    void measureStep();
    void updateObjects();
    void checkMilestones();
    void flushBricks();
    void updLevTiles();
    void handOver();
    void moveScorePops();
    void renderLsr();
    void enterFrameHandler();

    void forEachObject(const std::function<void(LevObj&)>& action);
    void suspend();
    void proceed();
    void loadArea(AreaTransfer transfer);
    void loadNewLevel(std::string levelString);
    void completeLevel();
    void tearDown();

    CustomDictionary<AnimatedObject> ADD_DCT;
    CustomDictionary<LevObj> DESTROY_DCT;
    StageWindow<Ground> groundWindow;
    StageWindow<Scenery> sceneryWindow;

    AnimationTimers animTmrs;
    CustomTimer LOOP_TMR;
    CustomTimer moveDuringFreezeTmr;
    Connection render;
    Connection enterFrame;
    bool offsetDT = false;  ///< the next tick reuses the last step, since time has passed without it
    bool beaten = false;
    bool playerHeldPose = false;  ///< when `freezePlayer` stopped it
};

}
