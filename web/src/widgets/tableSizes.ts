/** As the style sheet has it for `ost-table`. */
export const ROW_HEIGHT = 36;

/** Of the column of boxes. */
export const CHECK_WIDTH = 40;
