// The macOS style's icons (dock windows' buttons, the tool bar's overflow in
// that style) are a resource that Qt registers at the start of every static
// program; the browser edition draws with Fusion and never shows them. These
// stand in for Qt's two functions of that resource, so Qt's copy, with its
// pictures, is not linked.
int qInitResources_qstyle1()
{
    return 1;
}

int qCleanupResources_qstyle1()
{
    return 1;
}
