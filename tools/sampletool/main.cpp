// vevo_sample: loads a model (the generated sample character unless another one is named)
// through the application framework's model loader and Framework::Model, prints the load's
// warnings and the model's structure, then plays its idle motion for a few seconds of model
// time through Model::update, printing the values of the tracking parameters it moves.
//
//   vevo_sample [--seconds N] [--fps N] [folder | model3.json | archive]
//   vevo_sample [--seconds N] [--fps N] folder model3.json

#include "display_width.h"
#include "framework/base/selvo_framework.hpp"
#include "framework/loading/model_folder.hpp"
#include "framework/loading/model_load_manager.hpp"
#include "framework/model/drawable.hpp"
#include "framework/model/expression.hpp"
#include "framework/model/model.hpp"
#include "framework/model/motion.hpp"
#include "framework/model/offscreen.hpp"
#include "framework/model/parameter.hpp"
#include "framework/model/part.hpp"

#include <vantor_user_model.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using namespace Tavrin::Selvo::Framework;

// The defaults give a run of 90 steps in playIdle. The struct itself checks nothing;
// parseArguments enforces the ranges.
struct Options
{
    QString path;
    float seconds = 3.0f;
    int fps = 30;
};

// Returns false for anything that should end in the usage text. The fields may already be partly
// overwritten by then, so the caller must not use them after a false.
bool parseArguments(const QStringList& arguments, Options& options)
{
#ifdef VEVO_SAMPLE_MODEL_DIR
    // Set before the arguments are read, so that a positional path replaces it. Without the macro
    // the path stays empty, and a call that names no model fails the last check.
    options.path = QStringLiteral(VEVO_SAMPLE_MODEL_DIR);
#endif
    QStringList positional;
    for (int i = 1; i < arguments.size(); ++i)
    {
        const QString& arg = arguments[i];
        // An option that comes last, with no value after it, does not match here and falls to the
        // '-' branch, which rejects it.
        if ((arg == "--seconds" || arg == "--fps") && i + 1 < arguments.size())
        {
            bool ok = false;
            // The next argument is taken as the value even if it begins with '-', so "--seconds
            // -5" parses as a number and is turned down by the range check at the end.
            const double value = arguments[++i].toDouble(&ok);
            if (!ok)
                return false;
            // The frame rate is cut to a whole number: 29.97 becomes 29, and 0.5 becomes 0, which
            // the range check refuses.
            if (arg == "--seconds")
                options.seconds = static_cast<float>(value);
            else
                options.fps = static_cast<int>(value);
        }
        else if (arg.startsWith('-'))
            return false;
        else
            positional << arg;
    }
    if (positional.size() > 2)
        return false;
    // QDir::filePath joins the two names, but returns the second one unchanged when it is an
    // absolute path.
    if (positional.size() == 2)
        options.path = QDir(positional[0]).filePath(positional[1]);
    else if (positional.size() == 1)
        options.path = positional[0];
    // playIdle divides by fps, so zero must not get past this point. The upper limits bound a run
    // to 600 x 240 = 144000 steps. A NaN for the seconds fails too, because each comparison with
    // it is false.
    return !options.path.isEmpty() && options.seconds > 0.0f && options.seconds <= 600.0f &&
           options.fps > 0 && options.fps <= 240;
}

// A folder names its first model3.json; a model3.json is read as it is; anything else is an
// archive.
ModelLoadResult loadModel(const QString& path, ModelLoadProgress* progress, QString& error)
{
    ModelLoadManager manager;
    const QFileInfo info(path);
    // Tested before the name is looked at, so a folder whose own name looks like a model file is
    // still searched as a folder.
    if (info.isDir())
    {
        const QString json = findModelJsonPath(QDir(path), 1);
        if (json.isEmpty())
        {
            // Failures found here, before the manager is called, are told through this text. The
            // default ModelLoadError returned with it only fills the result, so the caller has to
            // look at the text first.
            error = QStringLiteral("no model3.json in %1").arg(path);
            return Vantor::Framework::Ex::ModelLoadError();
        }
        return manager.load(QDir(path).filePath(json), progress);
    }
    if (isModelJsonPath(path))
        return manager.load(path, progress);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        error = QStringLiteral("cannot read %1").arg(path);
        return Vantor::Framework::Ex::ModelLoadError();
    }
    // The archive is handed over as bytes, read whole into memory, and not as a path like the
    // other two cases.
    return manager.load(file.readAll(), progress);
}

// Gives UTF-8. Callers take c_str() of the returned temporary inside the printf call, which is
// valid because the temporary lives until that full expression ends.
std::string text(const QString& s)
{
    return s.toStdString();
}

// The width counts screen columns. A printf width such as %-22s counts bytes and would misalign
// Japanese names, whose characters take three bytes but two columns. Longer text is not cut, so it
// pushes the rest of its line to the right.
std::string pad(const QString& s, int width)
{
    return sampletool::padToWidth(s.toStdString(), width);
}

void printStructure(const Model& model)
{
    std::printf("moc3 version %s\n", text(model.mocVersionDescription()).c_str());
    std::printf("canvas %.0f x %.0f px, origin (%.0f, %.0f), %.0f px per unit\n",
                model.canvasPixelSize().width(), model.canvasPixelSize().height(), model.canvasCenter().x(),
                model.canvasCenter().y(), static_cast<double>(model.pixelsPerUnit()));

    std::printf("%d parameters\n", model.parameterCount());
    for (const Parameter* p : model.parameters())
        std::printf("  %s %s [%g, %g] default %g%s\n", pad(p->id(), 22).c_str(), pad(p->name(), 24).c_str(),
                    static_cast<double>(p->min()), static_cast<double>(p->max()),
                    static_cast<double>(p->defaultValue()), p->isPhysicsOutput() ? " (physics)" : "");

    std::printf("%d parts\n", model.partCount());
    for (const Part* part : model.parts())
    {
        // A part without a parent yields null here and is shown as "-".
        const Part* parent = part->parentPart();
        std::printf("  %s %s parent %s\n", pad(part->id(), 22).c_str(), pad(part->name(), 24).c_str(),
                    parent != nullptr ? text(parent->id()).c_str() : "-");
    }

    std::printf("%d drawables, %d vertices, %d triangles\n", model.drawableCount(), model.vertexCount(),
                model.triangleCount() / 3);
    for (const Drawable* d : model.drawables())
    {
        const Part* parent = d->parentPart();
        std::printf(
            "  %s in %s %4d vertices %4d triangles %d masks %-14s render %d\n", pad(d->id(), 22).c_str(),
            pad(parent != nullptr ? parent->id() : QStringLiteral("-"), 18).c_str(), d->vertexCount(),
            d->triangleCount(), d->maskCount(), text(d->colorBlendTypeName()).c_str(), d->renderOrder());
    }
    for (const Offscreen* o : model.offscreens())
        std::printf("  %s %s/%s, %d masks, render %d\n", text(o->id()).c_str(),
                    text(o->colorBlendTypeName()).c_str(), text(o->alphaBlendTypeName()).c_str(),
                    o->maskCount(), o->renderOrder());

    std::printf("motions:");
    for (const Motion* m : model.motions())
        std::printf(" %s (%s)", text(m->relativePath()).c_str(), text(m->eventName()).c_str());
    std::printf("\nexpressions:");
    for (const Expression* e : model.expressions())
        std::printf(" %s", text(e->relativePath()).c_str());
    const auto& user = model.userModel();
    std::printf("\nphysics %s, pose %s, display info %s, user data %s, motion sync %s\n",
                model.physics() != nullptr ? "yes" : "no", user.pose ? "yes" : "no",
                user.displayInfo ? "yes" : "no", user.userData ? "yes" : "no",
                user.motionSync ? "yes" : "no");
}

// Prints the user events that the motions fire, at the model time they fire.
class SampleModel : public Model
{
public:
    void userMotionEvent(const QString& value) override
    {
        // Model time is divided by 1000 to print seconds, so 1500 shows as 1.50.
        std::printf("  [%6.2f s] event \"%s\"\n", static_cast<double>(userModel().modelTime) / 1000.0,
                    text(value).c_str());
    }
};

// Plays the model in model time (no waiting): the idle rule starts an idle motion whenever
// nothing plays.
void playIdle(Model& model, const Options& options)
{
    // Without a .vevo.json naming events, the setting's "Idle" group is the idle motion.
    for (Motion* motion : model.motions())
    {
        // Only motions still carrying the event name "Normal" are renamed; one given another name
        // keeps it. This has to come before the lookup of "Idle" motions below, which would
        // otherwise miss them.
        if (motion->eventName() == QLatin1String("Normal") && motion->defaultGroup() == QLatin1String("Idle"))
            motion->setEventName(QStringLiteral("Idle"));
    }
    if (model.eventMotions(QStringLiteral("Idle")).isEmpty())
    {
        std::printf("no idle motion\n");
        // Having no idle motion is not an error: the exit code stays 0.
        return;
    }

    const char* watched[] = {"ParamAngleX",     "ParamAngleY", "ParamEyeLOpen",
                             "ParamMouthOpenY", "ParamBreath", "ParamHairFront"};
    std::vector<const Parameter*> shown;
    std::printf("idle motion, %.1f s at %d fps; time", static_cast<double>(options.seconds), options.fps);
    for (const char* id : watched)
    {
        // Parameters the model lacks are left out of both the heading and the list, which keeps
        // the printed columns in step. The pointers belong to the model and are read again after
        // each update.
        if (const Parameter* p = model.parameter(QString::fromLatin1(id)))
        {
            shown.push_back(p);
            std::printf(" %14s", id);
        }
    }
    std::printf("\n");

    // Adding a half rounds to the nearest whole step: 3 s at 30 fps gives 90.5, cut to 90. A very
    // short run, such as 0.01 s at 30 fps, gives 0 steps and prints just the heading.
    const int frames = static_cast<int>(options.seconds * static_cast<float>(options.fps) + 0.5f);
    // About four rows per second of model time: 30 / 4 is 7, so rows come at frames 7, 14 and so
    // on up to 84. Below 4 fps the quotient is 0, and the fallback to 1 keeps the modulo in the
    // loop from dividing by zero.
    const int printEvery = options.fps / 4 > 0 ? options.fps / 4 : 1;
    // Integer division drops the remainder: at 30 fps a step is 33333333 ns, so 90 steps fall 30
    // ns short of 3 s.
    const std::chrono::nanoseconds step(1'000'000'000LL / options.fps);
    for (int frame = 1; frame <= frames; ++frame)
    {
        model.update(step, static_cast<float>(options.fps));
        if (frame % printEvery == 0)
        {
            std::printf("  %6.2f s", static_cast<double>(model.userModel().modelTime) / 1000.0);
            for (const Parameter* p : shown)
                std::printf(" %14.3f", static_cast<double>(p->value()));
            std::printf("\n");
        }
    }
}

// The load's and the model's warnings go to standard output with the rest.
void printMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Debug and info lines are dropped; critical and fatal ones are printed under the same
    // "warning:" label.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    std::printf("warning: %s\n", text(message).c_str());
}

} // namespace

// Exits with 2 for bad arguments, 1 when the framework does not start or the model does not load,
// and 0 otherwise.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Options options;
    if (!parseArguments(QCoreApplication::arguments(), options))
    {
        std::fprintf(stderr, "usage: vevo_sample [--seconds N] [--fps N] [folder | model3.json | archive]\n"
                             "       vevo_sample [--seconds N] [--fps N] folder model3.json\n");
        return 2;
    }
    // Installed before the framework starts, so that messages logged during startup are printed in
    // the same form.
    qInstallMessageHandler(printMessage);
    if (!SelvoFramework::startUp())
    {
        std::fprintf(stderr, "the SDK framework did not start\n");
        return 1;
    }

    int result = 0;
    {
        // The inner block destroys the model, the loaded files and this progress object before
        // cleanUp runs, while the framework is still up. The progress object is declared outside
        // the try because loadModel fills it and its warnings are read afterwards.
        ModelLoadProgress progress;
        QString error;
        try
        {
            const ModelLoadResult loaded = loadModel(options.path, &progress, error);
            // The text is tested first since it marks the failures whose ModelLoadError carries no
            // details.
            if (!error.isEmpty() || !loaded.has_value())
            {
                std::fprintf(stderr, "cannot load %s: %s\n", text(options.path).c_str(),
                             !error.isEmpty() ? text(error).c_str() : loaded.error().errorString().c_str());
                result = 1;
            }
            else
            {
                std::printf("model %s\n", text(options.path).c_str());
                for (const auto& warning : progress.warnings())
                    std::printf("warning: %s\n", warning.errorString().c_str());
                SampleModel model;
                // A second point of failure: files that loaded may still be refused by the model,
                // in which case the result tests true and holds the error.
                if (const auto failed = model.setModelFiles(loaded.value()))
                {
                    std::fprintf(stderr, "cannot load %s: %s\n", text(options.path).c_str(),
                                 failed->errorString().c_str());
                    result = 1;
                }
                else
                {
                    printStructure(model);
                    playIdle(model, options);
                }
            }
        }
        catch (const std::exception& e)
        {
            // Catching here lets control reach cleanUp below, as it does after the failures
            // reported by value.
            std::fprintf(stderr, "cannot load %s: %s\n", text(options.path).c_str(), e.what());
            result = 1;
        }
    }
    SelvoFramework::cleanUp();
    return result;
}
