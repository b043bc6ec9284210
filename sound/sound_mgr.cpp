/*
 * Plays one music track and up to eight overlapping effects through player nodes attached to a
 * single engine. When a track is already playing, a music request only sets the current file, the
 * target volume and the fade timer; update() then runs the fade and swaps or stops the track.
 * Completions, decoded effects and session notices are posted to mainQueue_, so looping, filling
 * the effect cache and reacting to an interruption take effect when drainMainQueue() runs.
 * Whatever plays goes through startEngine() first. Both update() and drainMainQueue() therefore
 * have to be called regularly.
 */
#include "sound/sound_mgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/files.h"

// Session notices may arrive on any thread; they are handled on the main thread.
class SoundMgr::CSessionObserver : public IAudioSessionObserver {
public:
    CSessionObserver(SoundMgr* owner, MainThreadQueueRef queue) : owner_(owner), queue_(std::move(queue)) {}
    void OnInterruption(int type) override {
        PostIfQueueAlive(queue_, [o = owner_, type] { o->handleInterruption(type); });
    }
    void OnSilenceSecondaryAudioHint(int type) override {
        PostIfQueueAlive(queue_, [o = owner_, type] { o->handleSilenceSecondaryAudioHint(type); });
    }
    void OnMediaServicesReset() override {
        PostIfQueueAlive(queue_, [o = owner_] { o->handleMediaServicesReset(); });
    }
    void OnEngineConfigurationChange() override {
        PostIfQueueAlive(queue_, [o = owner_] { o->handleEngineConfigurationChange(); });
    }

private:
    SoundMgr* owner_;
    MainThreadQueueRef queue_;
};

SoundMgr& SoundMgr::sharedInstance() {
    // A function-local static is built exactly once even under concurrent first calls;
    // it is leaked on purpose so nothing plays during static destruction.
    static SoundMgr* instance = new SoundMgr();
    return *instance;
}

// The order matters: nodes must exist before the engine can attach them, and they are attached
// before they are connected. With no backend the set-up steps return early and startEngine()
// reports false.
SoundMgr::SoundMgr() : backend_(GetAudioBackend()) {
    _isSessionInterrupted = 0;
    initAVAudioSession();
    initAndCreateNodes();
    createEngineAndAttachNodes();
    makeEngineConnections();
    setNodeDefaults();
    startEngine();
    // The engine's configuration notices come in through the session observer set above.
}

// The observer is unhooked first, because the backend was given a plain pointer to an object that
// is destroyed with this manager.
SoundMgr::~SoundMgr() {
    if (backend_) backend_->SetSessionObserver(nullptr);
    if (_bgmPlayer) _bgmPlayer->Stop();
    for (auto& node : _channelsUI) node->Stop();
}

void SoundMgr::initAVAudioSession() {
    if (!backend_) return;
    backend_->SetAmbientCategory();  // a failure leaves the system default
    if (!sessionObserver_) sessionObserver_ = std::make_unique<CSessionObserver>(this, mainQueue_);
    backend_->SetSessionObserver(sessionObserver_.get());
    backend_->ActivateSession();
}

void SoundMgr::initAndCreateNodes() {
    // The engine goes before the nodes, since it was handed raw pointers to them in Attach().
    _audioEngine.reset();
    _bgmPlayer.reset();
    _channelsUI.clear();
    bgmCurrentVolume = 0.0f;
    bgmLoopFlag = 1;
    bgmTargetVolume = 1.0f;
    bgmSwitchTime = 0.0f;
    if (!backend_) return;
    _bgmPlayer = backend_->CreatePlayer();
    if (_bgmPlayer) _bgmPlayer->SetVolume(0.0f);
    for (int i = 0; i < kEffectNodeCount; ++i) {
        // A node that could not be created is skipped, so _channelsUI may be shorter than eight
        // but never holds null; the loops over it rely on that.
        if (std::unique_ptr<IAudioPlayer> node = backend_->CreatePlayer()) _channelsUI.push_back(std::move(node));
    }
}

void SoundMgr::createEngineAndAttachNodes() {
    if (!backend_) return;
    _audioEngine = backend_->CreateEngine();
    if (!_audioEngine) return;
    if (_bgmPlayer) _audioEngine->Attach(_bgmPlayer.get());
    for (auto& node : _channelsUI) _audioEngine->Attach(node.get());
}

void SoundMgr::makeEngineConnections() {
    if (!_audioEngine) return;
    if (_bgmPlayer) _audioEngine->Connect(_bgmPlayer.get(), _bgmPlayer->GetOutputFormat());
    for (auto& node : _channelsUI) _audioEngine->Connect(node.get(), node->GetOutputFormat());
}

void SoundMgr::setNodeDefaults() {}

bool SoundMgr::startEngine() {
    // During an interruption the system holds the output and an engine cannot run, even
    // where the backend leaves it running; nothing starts until the interruption ends.
    if (!_audioEngine || _isSessionInterrupted) return false;
    if (_audioEngine->IsRunning()) return true;
    return _audioEngine->Start();
}

bool SoundMgr::isOtherBGMPlaying() const { return backend_ && backend_->ShouldSilenceSecondaryAudio(); }

// Only the node stops; _currentBGMFile stays set, so the end of the silence hint can start the
// track again.
void SoundMgr::checkOtherAudioPlaying() {
    if (isOtherBGMPlaying() && _bgmPlayer) _bgmPlayer->Stop();
}

bool SoundMgr::isAudioPlaying() const {
    if (_bgmPlayer && _bgmPlayer->IsPlaying()) return true;
    return std::any_of(_channelsUI.begin(), _channelsUI.end(), [](const auto& n) { return n->IsPlaying(); });
}

// ---- music ------------------------------------------------------------------------

AudioCompletion SoundMgr::bgmCompletion() {
    // Runs on the audio thread: only queue the loop for the main thread.
    return
        [queue = MainThreadQueueRef(mainQueue_), self = this] { PostIfQueueAlive(queue, [self] { self->loopBGM(); }); };
}

// Only arms the fade; update() carries it out. A call during a fade starts from the level reached
// so far: if 0.8 has sunk to 0.3, the new fade runs from 0.3 without a jump.
void SoundMgr::beginFadeOut() {
    bgmSwitchTime = kFadeOutSeconds;
    bgmCurrentVolume = _bgmPlayer ? _bgmPlayer->GetVolume() : 0.0f;
}

// Callers have checked the node, the file and the engine. The old track is stopped before the new
// one is scheduled, and the volume goes straight to the target without a fade-in.
void SoundMgr::startCurrentFileFromBeginning() {
    _bgmPlayer->SetVolume(bgmTargetVolume);
    _bgmPlayer->Stop();
    _bgmPlayer->ScheduleFile(_currentBGMFile, bgmCompletion());
    _bgmPlayer->Play();
}

void SoundMgr::playBGM(const char* name, bool loop, float volume) {
    bgmLoopFlag = loop ? 1 : 0;
    bgmTargetVolume = volume;
    if (!name) {
        _currentBGMFile.reset();
        beginFadeOut();
        return;
    }
    _currentBGMFile = backend_ ? backend_->OpenFile(GetBundleFilePath(name)) : nullptr;
    // Silenced by other audio or no engine: the file stays current and starts when the
    // silence hint ends or the next request gets the engine going.
    if (!_bgmPlayer || isOtherBGMPlaying() || !startEngine()) return;
    if (_bgmPlayer->IsPlaying()) {
        // The fade's end starts the current file from its beginning, or stops the node
        // when the file could not be opened.
        beginFadeOut();
        return;
    }
    if (!_currentBGMFile) return;  // a missing file leaves nothing scheduled
    _bgmPlayer->SetVolume(bgmTargetVolume);
    _bgmPlayer->ScheduleFile(_currentBGMFile, bgmCompletion());
    _bgmPlayer->Play();
}

// Each pass schedules the file once, and its completion leads back here for the next one. The
// chain ends when the file was forgotten, the loop flag is 0 or the engine may not run.
void SoundMgr::loopBGM() {
    if (isOtherBGMPlaying() || !startEngine()) return;
    if (!_currentBGMFile || !bgmLoopFlag || !_bgmPlayer) return;
    _bgmPlayer->ScheduleFile(_currentBGMFile, bgmCompletion());
    _bgmPlayer->Play();
}

void SoundMgr::stopBGM(bool immediately) {
    bgmTargetVolume = 0.0f;
    _currentBGMFile.reset();
    beginFadeOut();
    if (immediately && _bgmPlayer) _bgmPlayer->Stop();
}

void SoundMgr::setBGMVolume(float volume, bool immediately) {
    bgmTargetVolume = std::clamp(volume, 0.0f, 1.0f);
    if (immediately && _bgmPlayer) _bgmPlayer->SetVolume(volume);
}

void SoundMgr::update(float dt) {
    if (!_bgmPlayer) return;
    if (bgmSwitchTime > 0.0f) {
        bgmSwitchTime -= dt;
        // The factor 2 is 1 / kFadeOutSeconds, so the two must change together. From 0.8 with 0.25
        // s left the level is 2 * 0.25 * 0.8 = 0.4.
        if (bgmSwitchTime > 0.0f) {
            // A straight line from the volume at the start of the fade down to 0.
            _bgmPlayer->SetVolume(2.0f * bgmSwitchTime * bgmCurrentVolume);
            return;
        }
        bgmSwitchTime = 0.0f;
        if (!_currentBGMFile) {
            _bgmPlayer->Stop();
            return;
        }
        if (isOtherBGMPlaying() || !startEngine()) return;
        startCurrentFileFromBeginning();
        return;
    }
    const float v = _bgmPlayer->GetVolume();
    if (v == bgmTargetVolume) return;
    // Each step covers a share of the remaining distance, so the level would never quite arrive;
    // within 0.01 it snaps. From 0.5 towards 1.0 with dt 0.1 it moves to 0.5 + 0.5 * 0.1 * 2 =
    // 0.6.
    if (std::fabs(bgmTargetVolume - v) < 0.01f) {
        _bgmPlayer->SetVolume(bgmTargetVolume);
    } else {
        _bgmPlayer->SetVolume(v + (bgmTargetVolume - v) * dt * 2.0f);
    }
}

// ---- effects ----------------------------------------------------------------------

void SoundMgr::setCacheSize(int n) { _seCache.assign(static_cast<size_t>(std::max(n, 0)), nullptr); }

// The decoder's callback may run off the main thread, so it only posts; the slot changes when the
// queue is drained and holds its former content until then.
void SoundMgr::cacheSEAtIndex(int index, const char* name) {
    if (!backend_ || !name) return;
    MainThreadQueueRef queue = mainQueue_;
    decoder_.Decode(backend_, GetBundleFilePath(name), [queue, index, self = this](auto buffer) {
        if (!buffer) return;  // the slot stays empty and the effect silent
        PostIfQueueAlive(queue, [self, index, buffer = std::move(buffer)]() mutable {
            // The cache may have been replaced by a smaller one while this decoded.
            if (index >= 0 && static_cast<size_t>(index) < self->_seCache.size()) {
                self->_seCache[static_cast<size_t>(index)] = std::move(buffer);
            }
        });
    });
}

void SoundMgr::unCacheSEAtIndex(int index) {
    if (index >= 0 && static_cast<size_t>(index) < _seCache.size()) _seCache[static_cast<size_t>(index)].reset();
}

bool SoundMgr::hasSEInSlot(int index) const {
    return index >= 0 && static_cast<size_t>(index) < _seCache.size() && _seCache[static_cast<size_t>(index)];
}

IAudioPlayer* SoundMgr::searchFreePlayerNode(const std::vector<std::unique_ptr<IAudioPlayer>>& nodes) {
    for (const auto& node : nodes) {
        if (!node->IsPlaying()) return node.get();
    }
    return nullptr;
}

void SoundMgr::playSEByIndex(int index, float volume) {
    if (!hasSEInSlot(index)) return;  // out of range, still decoding, or never cached
    IAudioPlayer* node = searchFreePlayerNode(_channelsUI);
    if (!node) return;  // all busy: dropped, not queued
    if (!startEngine()) return;
    const std::shared_ptr<const IAudioBuffer>& buffer = _seCache[static_cast<size_t>(index)];
    // Cached effects may differ in format, so the node is connected anew for the one it is about
    // to play.
    _audioEngine->Connect(node, buffer->GetFormat());
    // The completion remembers the position instead of the pointer, because a media services reset
    // destroys the nodes and builds new ones.
    const size_t slot = static_cast<size_t>(
        std::find_if(_channelsUI.begin(), _channelsUI.end(), [node](const auto& n) { return n.get() == node; }) -
        _channelsUI.begin());
    // If the stop for ticket 5 is drained after ticket 6 was scheduled on this node, 5 no longer
    // matches and the newer effect plays on. The tickets are not cleared with the nodes, so this
    // also holds across a reset.
    const uint32_t ticket = ++effectTickets_[slot];
    MainThreadQueueRef queue = mainQueue_;
    node->ScheduleBuffer(buffer, [queue, slot, ticket, self = this] {
        PostIfQueueAlive(queue, [self, slot, ticket] {
            if (slot < self->_channelsUI.size() && self->effectTickets_[slot] == ticket)
                self->_channelsUI[slot]->Stop();
        });
    });
    node->SetVolume(volume);
    node->Play();
}

// ---- session ----------------------------------------------------------------------

void SoundMgr::handleInterruption(int type) {
    // Type 1 begins an interruption and type 0 ends it; other values are ignored.
    if (type == 1) {
        _isSessionInterrupted = 1;
        if (_bgmPlayer) _bgmPlayer->Stop();
        for (auto& node : _channelsUI) node->Stop();
        if (auto d = _delegate.lock()) d->engineWasInterrupted();
    } else if (type == 0) {
        // If the session cannot be activated the flag stays set, and startEngine() keeps refusing.
        if (!backend_ || !backend_->ActivateSession()) return;
        _isSessionInterrupted = 0;
        if (_isConfigChangePending) {
            makeEngineConnections();
            _isConfigChangePending = 0;
        }
    }
}

void SoundMgr::handleSilenceSecondaryAudioHint(int type) {
    if (type == 1) {
        if (_bgmPlayer) _bgmPlayer->Stop();
    } else if (type == 0) {
        if (_bgmPlayer && _currentBGMFile && startEngine()) startCurrentFileFromBeginning();
    }
}

void SoundMgr::handleMediaServicesReset() {
    if (backend_) {
        backend_->SetAmbientCategory();
        backend_->ActivateSession();
    }
    // The nodes and the engine are replaced, while the current file and the cached effects are
    // kept. The engine is not started here; the next play request does that.
    initAndCreateNodes();
    createEngineAndAttachNodes();
    makeEngineConnections();
    setNodeDefaults();
    if (auto d = _delegate.lock()) d->engineConfigurationHasChanged();
}

void SoundMgr::handleEngineConfigurationChange() {
    _isConfigChangePending = 1;
    // During an interruption the connections are left alone, and handleInterruption(0) makes them
    // again once the session is active.
    if (!_isSessionInterrupted) {
        makeEngineConnections();
        setNodeDefaults();
    }
    if (auto d = _delegate.lock()) d->engineConfigurationHasChanged();
}

void SoundMgr::handleShouldEnginePause() {
    if (_isSessionInterrupted || _isConfigChangePending || isAudioPlaying() || !_audioEngine) return;
    _audioEngine->Pause();
    _audioEngine->Reset();
    if (auto d = _delegate.lock()) d->engineHasBeenPaused();
}

void SoundMgr::drainMainQueue() { mainQueue_->Drain(); }

void SoundMgr::waitForPendingDecodes() { decoder_.WaitIdle(); }
