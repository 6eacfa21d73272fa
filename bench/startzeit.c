/* Starts a program on the X display and reports the milliseconds from the
 * start until it maps its first top-level window; then stops it.
 * Without a window manager every top-level window is a child of the root. */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double jetzt_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: startzeit PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, wurzel, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(x);

    const double start = jetzt_ms();
    pid_t kind = fork();
    if (kind == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double gemappt = -1;
    xcb_generic_event_t *ereignis;
    while (gemappt < 0 && (ereignis = xcb_wait_for_event(x))) {
        if ((ereignis->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            xcb_map_notify_event_t *m = (xcb_map_notify_event_t *)ereignis;
            if (!m->override_redirect)
                gemappt = jetzt_ms() - start;
        }
        free(ereignis);
    }
    kill(kind, SIGTERM);
    waitpid(kind, NULL, 0);
    xcb_disconnect(x);
    if (gemappt < 0)
        return 1;
    printf("%.2f\n", gemappt);
    return 0;
}
