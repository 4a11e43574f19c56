import js from '@eslint/js';
import reactHooks from 'eslint-plugin-react-hooks';
import { defineConfig } from 'eslint/config';
import globals from 'globals';
import typescript from 'typescript-eslint';

/** The page's imports run one way, from the first of these folders to the last. */
const LAYERS = ['app', 'features', 'state', 'widgets', 'api', 'lib'];

function layer(folder) {
  const above = LAYERS.slice(0, LAYERS.indexOf(folder));
  const message = `${folder}/ cannot import from ${above.join('/ or ')}/.`;
  const patterns = [{ group: above.map((name) => `**/${name}/**`), message }];
  return {
    files: [`web/src/${folder}/**`],
    rules: { 'no-restricted-imports': ['error', { patterns }] },
  };
}

export default defineConfig(
  { ignores: ['build'] },
  js.configs.recommended,
  { files: ['src/**/*.js'], languageOptions: { globals: globals.browser, sourceType: 'script' } },
  {
    files: ['**/*.{ts,tsx}'],
    extends: [typescript.configs.strictTypeChecked],
    languageOptions: { parserOptions: { projectService: true } },
    rules: {
      '@typescript-eslint/no-confusing-void-expression': ['error', { ignoreArrowShorthand: true }],
      '@typescript-eslint/restrict-template-expressions': ['error', { allowNumber: true }],
    },
  },
  { files: ['web/src/**'], extends: [reactHooks.configs.flat.recommended] },
  LAYERS.slice(1).map(layer),
  {
    files: ['web/src/**'],
    ignores: ['web/src/api/**', 'web/src/testing/**', '**/*.test.*'],
    rules: {
      'no-restricted-properties': [
        'error',
        { object: 'window', property: 'ostrel', message: 'Only api/ talks to the core.' },
      ],
      'no-restricted-syntax': [
        'error',
        {
          selector: 'ImportSpecifier[imported.name=/^(invoke|core_event)$/]',
          message: 'Only api/ names a command or an event.',
        },
      ],
    },
  },
);
