"""The form shared by the scenario's switchable parts ("lobby", "tables")."""

from __future__ import annotations


def switched_part(data: object, name: str, keys: set[str], error: type[ValueError]) -> dict | None:
    """A part that is true (all defaults: an empty object), false or absent (off: None), or an
    object of the allowed keys; any other form raises the part's error."""
    if data is None or data is False:
        return None
    if data is True:
        return {}
    if not isinstance(data, dict):
        raise error(f'"{name}" is true, false or an object')
    unknown = set(data) - keys
    if unknown:
        raise error(f'"{name}": unknown keys {sorted(unknown)}')
    return data
