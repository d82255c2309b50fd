#include "startup/Startup.h"

#include "accessibility/AccessibleFactory.h"
#include "accessibility/AccessibleFocus.h"
#include "desktop/CaretRest.h"
#include "desktop/CompositorBell.h"
#include "desktop/FrameAnswer.h"
#include "desktop/LostKeyPresses.h"
#include "desktop/RefusedMenus.h"
#include "desktop/WindowManagerHints.h"
#include "field/Beep.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "gnome/GnomeInterface.h"
#include "gnome/GnomeInterfaceWatch.h"
#include "gnome/GnomeLook.h"
#include "startup/FontConfigurationLoad.h"
#include "startup/StartupEnvironment.h"
#include "startup/StartupMessages.h"

#include <QFont>

#include <chrono>
#include <optional>

// Any header of the C library tells which one it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Has every thread allocate from the one heap. A thread of its own would otherwise get a malloc
// arena of its own, and the process keep both: start-up's threads allocate what lives as long
// as the program, the fonts' configuration first.
void UseOneMallocArena()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

// The windows are laid out for this classic face; a sans with Arial's metrics stands in. Where
// Liberation Sans is missing too, fontconfig's metric aliases find Arimo, Nimbus Sans or Arial
// itself for it.
void SubstituteTheLayoutFace()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

// What the steps before the application object leave to those after it.
std::optional<FontConfigurationLoad> fontConfiguration;
bool gnomeLook = false;

} // namespace

void BeginStartup(int &argc, char **argv)
{
    SetStartupEnvironment(); // before any thread can read the environment
    UseOneMallocArena(); // before any thread allocates
    fontConfiguration.emplace(); // fontconfig's files parsed on a second core while Qt starts
    gnomeLook = TakeGnomeLook(argc, argv); // before Qt chooses its platform theme
    HoldStartupMessages(); // a failed start of the window system told in one line
}

Startup::Startup(Application &application) : application_(application)
{
    PassOnStartupMessages();
    fontConfiguration.reset(); // waits for the parse, which the first font lookup needs
    if (gnomeLook)
        gnomeSettings_ = std::make_unique<GnomeInterfaceRequest>();
    InstallAccessibleFactory();
    KeepCaretEventsToTheFocus();
    if (OnWayland())
        RecoverKeyPressesLostWithAWindow(); // before the guard, which holds keys during its wait
    GuardWindowsUntilFrameAnswered();
    ReopenRefusedMenus();
    if (OnWayland())
        ReplaceBeep(&RingCompositorBell); // QApplication::beep rings on X11 only
    SubstituteTheLayoutFace();
    // GTK's cursor blink timeout, until GNOME's settings say otherwise.
    caretRest_ = std::make_unique<CaretRest>(std::chrono::seconds(10));
}

// An unanswered question to the bus must not outlive the application object.
Startup::~Startup() = default;

void Startup::showMainForm()
{
    Form *mainForm = application_.mainForm();
    if (mainForm == nullptr)
        return;
    std::optional<GnomeInterface> settings;
    if (gnomeSettings_) {
        settings = gnomeSettings_->answer();
        if (settings)
            applyGnomeSettings(*settings);
    }
    mainForm->show();
    if (!gnomeSettings_)
        return;
    // Once the window is shown; a portal that did not answer is asked again when it starts.
    gnomeWatch_ = std::make_unique<GnomeInterfaceWatch>(settings.value_or(GnomeInterface {}),
        [this](const GnomeInterface &changed) { applyGnomeSettings(changed); });
    gnomeSettings_.reset();
}

void Startup::applyGnomeSettings(const GnomeInterface &settings)
{
    // Each part set anew goes to every widget, and the caret's wakes a resting caret.
    const GnomeLookParts parts
        = appliedSettings_ ? ChangedLook(*appliedSettings_, settings) : GnomeLookParts {};
    appliedSettings_ = std::make_unique<GnomeInterface>(settings);
    const double scale = WindowScale(settings, OnWayland());
    ApplyGnomeLook(settings, *caretRest_, scale, parts);
    application_.setLayoutScale(scale);
}
