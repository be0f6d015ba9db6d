// Placeholder so that an empty group still forms a library.
