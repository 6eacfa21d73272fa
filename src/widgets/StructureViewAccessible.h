#pragma once

class QAccessibleInterface;
class StructureView;

// A structure view for assistive technology: a list named by the view
// ("Ringpuffer", "Verkettete Liste"), described by its numbers, whose items
// are the drawn cells or nodes in order and the gaps between them.
QAccessibleInterface *makeStructureViewAccessible(StructureView *view);
