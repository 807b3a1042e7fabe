/*
 * Turns bus errors into text and ends pipelines on a helper thread, so that a stuck streaming
 * thread holds up the caller for no longer than stopBound.
 */
#include "develop/pipeline_ending.hpp"

#include <QDebug>

#include <gst/gst.h>

#include <chrono>
#include <future>
#include <thread>

namespace Tavrin::Selvo::QtEx
{

namespace
{

// How long the GUI thread waits for the change down to NULL before it lets the pipeline go.
constexpr std::chrono::seconds stopBound{3};

} // namespace

QString errorTextOf(GstMessage* error, const char* what)
{
    GError* gerror = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(error, &gerror, &debug);
    const QString text = QString::fromUtf8(gerror != nullptr ? gerror->message : "");
    qDebug().noquote() << what << "error:" << text << debug;
    // The parse hands over both the error and the debug string, so they are freed here, after the
    // text is copied.
    g_clear_error(&gerror);
    g_free(debug);
    return text;
}

void endPipeline(std::function<void()> end, const char* what)
{
    std::packaged_task<void()> ending(std::move(end));
    std::future<void> ended = ending.get_future();
    std::thread thread(std::move(ending));
    if (ended.wait_for(stopBound) == std::future_status::ready)
    {
        thread.join();
        return;
    }
    qWarning().noquote() << "The" << what << "did not stop in time: it is let go once it has";
    // The detached thread owns the task and with it `end`; a packaged_task's future, unlike
    // std::async's, does not block when destroyed.
    thread.detach();
}

void downToNull(GstElement*& pipeline, GstBus*& bus)
{
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(bus);
    gst_object_unref(pipeline);
    bus = nullptr;
    pipeline = nullptr;
}

} // namespace Tavrin::Selvo::QtEx
